/*
 * Holds references to the widgets of a select list's header, together with the animator state
 * names used to play them. It has no logic of its own: SelectListTopViewController finds it on the
 * instantiated template and works on the parts through it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIBehaviour.h"

// The parts of a select list's header: guide character, two buttons, box-summon button, grid.
class SelectListTopView : public engine::Behaviour {
    ENGINE_COMPONENT(SelectListTopView)
public:
    SelectListTopView() = default;
    SelectListTopView(const SelectListTopView&) = default;

    engine::Ref<engine::Animator> animator;
    // The controller's Open and Close play these states on animator, so the names must match
    // states found there.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Image> charaImage;
    engine::Ref<engine::Text> charaNameText;
    engine::Ref<engine::Text> charaCommentText;
    engine::Ref<ScrollRectSeparator> scrollRect;
    // The root is what the controller shows or hides; button01 itself only takes the click
    // listener.
    engine::Ref<engine::GameObject> button01Root;
    engine::Ref<engine::Button> button01;
    engine::Ref<engine::Text> button01Text;
    engine::Ref<engine::GameObject> button02Root;
    engine::Ref<engine::Button> button02;
    engine::Ref<engine::Text> button02Text;
    engine::Ref<engine::GameObject> buttonBoxRoot;
    engine::Ref<engine::Animator> buttonBoxAnimator;
    // The open state plays when the box-summon button is enabled, and the wait state follows once
    // it has ended.
    std::string buttonBoxOpenAnimatorStateName = "window_in";
    std::string buttonBoxWaitAnimatorStateName = "window_idle";
    engine::Ref<engine::Button> buttonBox;
    engine::Ref<engine::Text> buttonBoxText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, charaImage, charaNameText,
           charaCommentText, scrollRect, button01Root, button01, button01Text, button02Root, button02,
           button02Text, buttonBoxRoot, buttonBoxAnimator, buttonBoxOpenAnimatorStateName,
           buttonBoxWaitAnimatorStateName, buttonBox, buttonBoxText)
};
