#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// Spins a sky about its own y axis.
class SkyRotate : public engine::Behaviour {
    ENGINE_COMPONENT(SkyRotate)
public:
    SkyRotate() = default;
    SkyRotate(const SkyRotate&) = default;

    float speed = 10.0f;  // degrees per second

    FIELDS(speed)

protected:
    void Update() override;
};
