/*
 * Assembles the 3D stage from template paths and keeps its shadow, particles and camera scale in
 * step each frame. Build clones the parts, hangs the camera under an animated carrier and only
 * then searches the finished hierarchy for billboards and particle systems. Update and LateUpdate
 * work on the references that Build stored and skip whatever is absent. The flow that owns the
 * effect may call Build early; Start calls it again without effect.
 */
#include "summon/SummonEffect3DViewController.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/GlobalMgr.h"
#include "frame/Util.h"
#include "ui/Billboard.h"
#include "ui/MayaCameraConverter.h"
#include "ui/ShadowScaling.h"

engine::GameObject* SummonEffect3DViewController::Clone(const std::string& path, engine::Transform* parent) {
    if (path.empty()) return nullptr;
    return engine::Template::Instantiate(path, parent);
}

void SummonEffect3DViewController::Start() {
    Build();
}

void SummonEffect3DViewController::Build() {
    if (m_Built) return;
    // Set before any cloning, so a second call, such as the one from Start after an explicit
    // Build, cannot add every part twice.
    m_Built = true;
    engine::Transform* stage = transform();
    if (engine::GameObject* bg = Clone(prefBG, stage))
        if (engine::Animator* animator = bg->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    Clone(prefLight, stage);
    Clone(prefRenderSetting, stage);
    if (engine::GameObject* summoner = Clone(prefSummoner, stage))
        summonerReference = Util::FindChild(summoner, "koshi");
    if (engine::GameObject* shadow = Clone(prefSummonerShadow, stage)) {
        summonerShadow = shadow;
        if (ShadowScaling* scaling = shadow->GetComponent<ShadowScaling>()) scaling->Scale(1.0f);
    }

    engine::GameObject* carrier = Clone(prefCameraMotion, stage);
    // The camera below needs a parent, so an empty object takes the place of a missing carrier. It
    // has no animator, and the camera then simply stands still.
    if (!carrier) carrier = engine::GameObject::Create("CameraMotion", stage);
    if (engine::Animator* animator = carrier->GetComponent<engine::Animator>())
        if (cameraMotionAC) animator->SetController(cameraMotionAC);
    engine::GameObject* camObject = engine::GameObject::Create("Camera", carrier->transform());
    camObject->transform()->SetLocalEulerAngles(engine::Vector3(0, -180, 0));
    engine::Camera* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->clearFlags = engine::Camera::eClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0, 0, 0, 1);
    camera->depth = -1;
    m_Camera = camera;
    if (!carrier->GetComponent<MayaCameraConverter>()) carrier->AddComponent<MayaCameraConverter>();

    Clone(prefGroundEffect, stage);
    engine::GameObject* effect = Clone(prefSummonEffectMotion, stage);
    // Again an empty object when the template is missing, because the effects in the list and
    // later the monster model are attached to it.
    if (!effect) effect = engine::GameObject::Create("SummonEffectMotion", stage);
    if (engine::Animator* animator = effect->GetComponent<engine::Animator>())
        if (summonEffectMotionAC) animator->SetController(summonEffectMotionAC);
    for (const std::string& path : prefEffectList) Clone(path, effect->transform());
    // SummonEffectFlow moves the summoned monster's model under this transform when it is shown.
    monsterModelRoot = effect->transform();

    // The searches come after the last clone, since they see only what exists at that moment; a
    // part added later would get no camera and no delay handling. Disabled components are left out
    // of both.
    std::vector<Billboard*> billboards;
    gameObject()->GetComponentsInChildren(billboards);
    for (Billboard* b : billboards)
        if (b->IsEnabled()) b->m_Camera = camera;
    // The engine's animators always animate, also off screen, so the stage needs no setting for it.
    std::vector<engine::ParticleSystem*> particles;
    gameObject()->GetComponentsInChildren(particles);
    particleList.clear();
    for (engine::ParticleSystem* p : particles)
        if (p->IsEnabled()) particleList.emplace_back(p);
    particleTime = 0;
}

void SummonEffect3DViewController::LateUpdate() {
    // The carrier's animated scale stands for the field of view; the camera itself films at
    // scale 1, else a carrier scale z of 40 squeezes the stage into the near plane and nothing shows.
    engine::Camera* camera = m_Camera.Get();
    engine::Transform* carrier = camera ? camera->transform()->parent() : nullptr;
    if (!carrier) return;
    const engine::Vector3 s = carrier->lossyScale();
    // A scale of zero has no inverse, so that axis falls back to 1. A carrier scale z of 40 gives
    // a local z of 0.025, and the two multiply back to 1.
    auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 1.0f; };
    camera->transform()->SetLocalScale(engine::Vector3(inverse(s.x), inverse(s.y), inverse(s.z)));
}

void SummonEffect3DViewController::Update() {
    // Counts from the end of Build and is compared with the start delay of each particle system.
    particleTime += GlobalMgr::GetDeltaTime();
    for (const auto& ref : particleList) {
        engine::ParticleSystem* p = ref.Get();
        // A time of 0 means the system has not begun to play. With a delay of 0.5, the first frame
        // on which particleTime exceeds 0.5 drops the delay to 0; systems already under way are
        // left alone.
        if (p && p->time() == 0.0f && p->startDelay < particleTime) p->SetStartDelay(0.0f);
    }
    engine::GameObject* hip = summonerReference.Get();
    engine::GameObject* shadow = summonerShadow.Get();
    // Either reference is empty if its template or the named child was not found. The shadow takes
    // x and z from the hip's local position and keeps y at 0, so it stays at ground height while
    // the body moves up and down.
    if (hip && shadow) {
        const engine::Vector3 p = hip->transform()->localPosition();
        shadow->transform()->SetLocalPosition(engine::Vector3(p.x, 0, p.z));
    }
}
