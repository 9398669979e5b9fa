#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// Destroys its object once its time has run out.
class TimerDestroy : public engine::Behaviour {
    ENGINE_COMPONENT(TimerDestroy)
public:
    TimerDestroy() = default;
    TimerDestroy(const TimerDestroy&) = default;

    float destroySec = 1.0f;

    FIELDS(destroySec)

protected:
    void Update() override;
};
