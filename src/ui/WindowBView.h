/*
 * Holds references to a dialog's parts and does not act on them; WindowBController attaches the
 * listeners and changes the texts. A button comes as three references: the root is shown or
 * hidden, the button takes the listener and the text takes the caption. A template may leave parts
 * empty, and the controller's setters then skip them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The parts of the general dialog: title, scrolling text, yes, no and OK buttons, a check box.
class WindowBView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowBView)
public:
    WindowBView() = default;
    WindowBView(const WindowBView&) = default;

    engine::Ref<engine::Animator> animator;
    // WindowBController::Open hands this name to the animation helper together with `animator`,
    // and Close does so with the next one.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::GameObject> titleRoot;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::VerticalLayoutGroup> vLayoutGroup;
    engine::Ref<engine::GameObject> yesButtonRoot;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    engine::Ref<engine::GameObject> noButtonRoot;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    engine::Ref<engine::GameObject> okButtonRoot;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::GameObject> checkBoxRoot;
    engine::Ref<engine::Button> checkBoxButton;
    // Switched separately from checkBoxRoot, so the box can stay visible while its mark is off.
    engine::Ref<engine::GameObject> checkBoxCheck;
    engine::Ref<engine::Text> checkBoxText;
    engine::Ref<engine::Transform> iconRoot;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleRoot, titleText, text, scrollRect,
           scrollBar, vLayoutGroup, yesButtonRoot, yesButton, yesButtonText, noButtonRoot, noButton,
           noButtonText, okButtonRoot, okButton, okButtonText, checkBoxRoot, checkBoxButton, checkBoxCheck,
           checkBoxText, iconRoot)
};
