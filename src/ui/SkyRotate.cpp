/*
 * Turns the object by speed times frame time each Update; the right-hand factor makes the turn
 * local.
 */
#include "ui/SkyRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SkyRotate::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(),
                                                                           engine::Vector3::up));
}
