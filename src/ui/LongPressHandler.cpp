#include "ui/LongPressHandler.h"

#include "engine/core/Time.h"

// The frame clock stands for real time: under the fixed clock a hold lasts as many virtual
// seconds as it spans frames.
void LongPressHandler::PointerDown() {
    isPressed = true;
    pressedTime = engine::Time::unscaledTime();
    elapsedTime = 0.0f;
}

void LongPressHandler::OnPointerDown(engine::PointerEventData&) {
    PointerDown();
}

void LongPressHandler::OnPointerUp(engine::PointerEventData&) {
    PointerUp();
}

void LongPressHandler::Update() {
    if (!isPressed) return;
    const float held = engine::Time::unscaledTime() - pressedTime;
    if (targetTime > 0.0f && elapsedTime < targetTime && held >= targetTime) onLongPress.Invoke();
    elapsedTime = held;
}
