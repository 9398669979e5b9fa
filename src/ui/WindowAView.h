/*
 * Copyable component that holds a window's scroll bar, scroll area and close button and has no
 * behaviour of its own. Code that finds it on an object reads the three references, and FIELDS
 * names the same three.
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
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"

// The plain view of the summon type selection's window.
class WindowAView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowAView)
public:
    WindowAView() = default;
    WindowAView(const WindowAView&) = default;

    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> closeButton;

    FIELDS(scrollBar, scrollRect, closeButton)
};
