/*
 * Runs one effect from start to removal: Awake gathers the particle systems and flash renderers,
 * Init supplies the master data, Play starts it, and Update fades the flash until no system is
 * alive. The first particle system sets the flash's timing. Init must precede Play, which reads
 * the sound id.
 */
#include "battle/scene/BattleEffectViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/SoundManager.h"

void BattleEffectViewController::Awake() {
    particleList.clear();
    std::vector<engine::ParticleSystem*> systems;
    gameObject()->GetComponentsInChildren(systems, true);
    for (auto* p : systems) particleList.emplace_back(p);
    std::vector<engine::MeshRenderer*> flashes;
    gameObject()->GetComponentsInChildren(flashes, true);
    for (auto* r : flashes) {
        // Each effect fades on its own.
        if (r->material) r->material = std::make_shared<engine::Material>(*r->material);
        m_Flashes.emplace_back(r);
    }
}

void BattleEffectViewController::Play() {
    for (auto& p : particleList)
        if (p) {
            p->Clear(false);
            p->Play(false);
        }
    m_Age = 0.0f;
    if (effectMast.soundID > 0) SoundManager::PlaySE(effectMast.soundID, false);
    // Sets the starting alpha now instead of at the next Update.
    UpdateFlash();
}

void BattleEffectViewController::Stop() {
    for (auto& p : particleList)
        if (p) p->Stop(false);
    // A negative timer means no stop is pending, so Update won't stop the effect again.
    m_StopTimer = -1.0f;
}

void BattleEffectViewController::Stop(float time) {
    if (time <= 0.0f) {
        Stop();
        return;
    }
    m_StopTimer = time;
}

void BattleEffectViewController::SetVisible(bool visible) {
    m_Visible = visible;
    for (auto& p : particleList)
        if (p) p->emissionEnabled = visible;
    UpdateFlash();
}

void BattleEffectViewController::UpdateFlash() {
    float life = 1.0f;
    bool loop = false;
    if (!particleList.empty() && particleList.front()) {
        // The floor keeps the fade below from dividing by zero.
        life = std::max(particleList.front()->startLifetime, 0.01f);
        loop = particleList.front()->loop;
    }
    float alpha;
    // A looping flash pulses between 0.30 and 0.80; a single one fades linearly, so a 0.4 second
    // life gives 0.75 at 0.1 seconds.
    if (loop)
        alpha = 0.55f + 0.25f * std::sin(m_Age * 6.0f);
    else
        alpha = std::clamp(1.0f - m_Age / life, 0.0f, 1.0f);
    if (!m_Visible) alpha = 0.0f;
    for (auto& r : m_Flashes)
        if (r && r->material) r->material->color = engine::Color(1, 1, 1, alpha);
}

void BattleEffectViewController::Update() {
    m_Age += engine::Time::deltaTime();
    if (m_StopTimer >= 0.0f) {
        m_StopTimer -= engine::Time::deltaTime();
        if (m_StopTimer <= 0.0f) Stop();
    }
    UpdateFlash();
    bool alive = false;
    for (auto& p : particleList)
        if (p && p->IsAlive(false)) alive = true;
    if (!alive) engine::Object::Destroy(gameObject());
}
