#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

// Raises onLongPress once when a press on its object has lasted targetTime seconds. isLongPressed
// stays true after a long press until the next press begins, so owners can ignore the tap that
// ends it.
class LongPressHandler : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
    ENGINE_COMPONENT(LongPressHandler)
public:
    LongPressHandler() = default;
    LongPressHandler(const LongPressHandler& other)
        : engine::Behaviour(other), targetTime(other.targetTime) {}

    engine::UIEvent<> onLongPress;
    float targetTime = 0.0f;  // 0 never fires
    float elapsedTime = 0.0f;
    float pressedTime = 0.0f;
    bool isPressed = false;

    FIELDS(targetTime)

    bool isLongPressed() const { return targetTime > 0.0f && targetTime <= elapsedTime; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void PointerDown();
    void PointerUp() { isPressed = false; }

protected:
    void Update() override;
};
