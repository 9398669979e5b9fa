/*
 * Holds the widget references and animator state names of one select list entry, without logic of
 * its own. SelectListViewController finds it on the instantiated template and works on the parts
 * through it.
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
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/UIBehaviour.h"

// The parts of one select list entry.
class SelectListView : public engine::Behaviour {
    ENGINE_COMPONENT(SelectListView)
public:
    SelectListView() = default;
    SelectListView(const SelectListView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    // Optional: the controller's Awake plays it only when both a name and an animator are present.
    std::string waitAnimatorStateName;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    // Hidden by the controller's Awake until SetGaugeEnable shows it.
    engine::Ref<engine::GameObject> gaugeRoot;
    // Its width stands for the full gauge; gaugeImage is resized to a share of it.
    engine::Ref<engine::Image> gaugeBaseImage;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<engine::Text> gaugeText;
    engine::Ref<engine::Image> newIconImage;
    engine::Ref<engine::Image> exclamationIconImage;
    // Unlike the gauge, bug and icon parts, this is not hidden at Awake and starts out as the
    // template has it.
    engine::Ref<engine::GameObject> statusRoot;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> bugRoot;
    engine::Ref<engine::Animator> bugAnimator;
    std::string bugAnimatorStateName;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, waitAnimatorStateName, button,
           buttonImage, buttonText, gaugeRoot, gaugeBaseImage, gaugeImage, gaugeText, newIconImage,
           exclamationIconImage, statusRoot, statusText, bugRoot, bugAnimator, bugAnimatorStateName)
};
