/*
 * Passes the frame's times on: animators and tweens get both scaled and unscaled time, particle
 * systems only the scaled one.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::OnAnimate() {
    Animator::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    Tween::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    ParticleSystem::UpdateAll(Time::deltaTime());
}

}  // namespace engine
