#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

// A full-screen tap catcher: a pointer going up on the panel calls onPointUp. It takes the press
// too, since the event system hands a release only to the object that took the press.
class TouchPanel : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_COMPONENT(TouchPanel)
public:
    TouchPanel() = default;
    TouchPanel(const TouchPanel&) = default;

    std::function<void()> onPointUp;

    void OnPointUp() {
        if (onPointUp) onPointUp();
    }
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override { OnPointUp(); }
};
