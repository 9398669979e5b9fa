/*
 * Holds data only: ArenaBattleStartEffectController looks this component up on the object it
 * instantiates and plays the named state on the animator, so the component has to sit on the
 * template's root object.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

// The banner's parts: its animator and the state that plays it.
class ArenaBattleStartEffectView : public engine::Behaviour {
    ENGINE_COMPONENT(ArenaBattleStartEffectView)
public:
    ArenaBattleStartEffectView() = default;
    ArenaBattleStartEffectView(const ArenaBattleStartEffectView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "battle_start";
    FIELDS(animator, openAnimatorStateName)
};
