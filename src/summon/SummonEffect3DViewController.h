#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

// The 3D stage of a summon effect: background, lights, the summoner with a shadow that follows
// its hip, an animated camera whose carrier's scale drives the field of view, the ground effect and
// the animated carrier in whose frame the summoned monster appears. Built once before its first
// step; particle systems whose delay has already run out start at once.
class SummonEffect3DViewController : public engine::Behaviour {
    ENGINE_COMPONENT(SummonEffect3DViewController)
public:
    SummonEffect3DViewController() = default;
    SummonEffect3DViewController(const SummonEffect3DViewController& other)
        : engine::Behaviour(other),
          prefBG(other.prefBG),
          prefLight(other.prefLight),
          prefRenderSetting(other.prefRenderSetting),
          prefSummoner(other.prefSummoner),
          prefSummonerShadow(other.prefSummonerShadow),
          prefCameraMotion(other.prefCameraMotion),
          cameraMotionAC(other.cameraMotionAC),
          prefGroundEffect(other.prefGroundEffect),
          prefSummonEffectMotion(other.prefSummonEffectMotion),
          summonEffectMotionAC(other.summonEffectMotionAC),
          prefEffectList(other.prefEffectList) {}

    std::string prefBG;
    std::string prefLight;
    std::string prefRenderSetting;
    std::string prefSummoner;
    std::string prefSummonerShadow;
    std::string prefCameraMotion;
    std::shared_ptr<engine::AnimatorController> cameraMotionAC;
    std::string prefGroundEffect;
    std::string prefSummonEffectMotion;
    std::shared_ptr<engine::AnimatorController> summonEffectMotionAC;
    std::vector<std::string> prefEffectList;

    FIELDS(prefBG, prefLight, prefRenderSetting, prefSummoner, prefSummonerShadow, prefCameraMotion,
           cameraMotionAC, prefGroundEffect, prefSummonEffectMotion, summonEffectMotionAC, prefEffectList)

    engine::Ref<engine::Transform> monsterModelRoot;
    std::vector<engine::Ref<engine::ParticleSystem>> particleList;
    float particleTime = 0;
    engine::Ref<engine::GameObject> summonerReference;
    engine::Ref<engine::GameObject> summonerShadow;

    engine::Camera* StageCamera() const { return m_Camera.Get(); }
    // Builds the stage now when it has not been built yet (otherwise before the first step).
    void Build();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::GameObject* Clone(const std::string& path, engine::Transform* parent);

    engine::Ref<engine::Camera> m_Camera;
    bool m_Built = false;
};
