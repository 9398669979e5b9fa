/*
 * An empty component: it adds no data or behaviour and serves as a type to register.
 */
#pragma once

#include "engine/core/Behaviour.h"

class MonsterEvolutionConfirmView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolutionConfirmView)
public:
    MonsterEvolutionConfirmView() = default;
    MonsterEvolutionConfirmView(const MonsterEvolutionConfirmView&) = default;
};
