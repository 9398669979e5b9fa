#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

// A full-screen tap catcher: a pointer going up on the panel calls onPointUp.
class TouchPanel : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(TouchPanel)
public:
    TouchPanel() = default;
    TouchPanel(const TouchPanel&) = default;

    std::function<void()> onPointUp;

    void OnPointUp() {
        if (onPointUp) onPointUp();
    }
    void OnPointerUp(engine::PointerEventData&) override { OnPointUp(); }
};
