#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// Sounds played from animation events ("PlayeSE" with a clip index); each clip gets its own
// source on first use, at the sound-effect volume of that moment.
class UIAnimationEvent : public engine::Behaviour, public engine::IAnimationEventReceiver {
    ENGINE_COMPONENT(UIAnimationEvent)
public:
    UIAnimationEvent() = default;
    UIAnimationEvent(const UIAnimationEvent& other) : engine::Behaviour(other), clip(other.clip) {}

    std::vector<std::shared_ptr<engine::AudioClip>> clip;

    FIELDS(clip)

    void PlayeSE(int idx);
    void OnAnimationEvent(const engine::AnimatorController::Event& event) override;

    engine::AudioSource* GetSource(int idx) const;

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::AudioSource>> m_Src;
};
