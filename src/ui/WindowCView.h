/*
 * Data-only component for a window with a title, a close button and a variable number of icon
 * buttons. The buttons are grouped into NewsIconButton entries, each with its own FIELDS list, and
 * the view's FIELDS list takes in the whole vector.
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
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"

// The plain view of the account main menu's window: a title and a list of icon buttons with news.
class WindowCView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowCView)
public:
    struct NewsIconButton {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> buttonText;
        engine::Ref<engine::Image> iconImage;
        // A game object apart from `root`, so the news can be hidden while the button stays
        // visible.
        engine::Ref<engine::GameObject> newsRoot;
        engine::Ref<engine::Text> newsText;

        FIELDS(root, button, buttonText, iconImage, newsRoot, newsText)
    };

    WindowCView() = default;
    WindowCView(const WindowCView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> titleIcon;
    // Entries are stored by value, so a pointer or reference to one does not outlast a change that
    // makes the vector reallocate.
    std::vector<NewsIconButton> newsIconButtonList;
    engine::Ref<engine::GameObject> closeButtonRoot;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeButtonText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, titleIcon, newsIconButtonList,
           closeButtonRoot, closeButton, closeButtonText)
};
