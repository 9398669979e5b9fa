#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The encounter effect at a battle's start.
class BattleUIEncounterEffect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIEncounterEffect)
public:
    void Play(const std::string& animationStateName, std::function<void()> onHide);
    engine::Animator* GetAnimator() const { return animator.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
};

// The win or lose effect; the HUD plays its states.
class BattleUIResultEffect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIResultEffect)
public:
    engine::Animator* GetAnimator() const { return animator.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
};
