/*
 * Counts destroySec down by frame time and destroys the object at zero.
 */
#include "ui/TimerDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void TimerDestroy::Update() {
    destroySec -= engine::Time::deltaTime();
    if (destroySec <= 0.0f) engine::Object::Destroy(gameObject());
}
