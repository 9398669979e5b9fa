/*
 * Makes battle effects by cloning. On waking, a manager builds one template per effect id from a
 * small table of looks; the create functions then clone a template, place it and attach a
 * BattleEffectViewController that plays it. Skill, hit and buff effects differ in how they choose
 * the effect and its position, but they meet in CreateEffect, which checks the instance and the
 * id. Awake must have run before, since the templates are reached through the static instance
 * pointer. A null result means nothing was made, so callers have to test for it.
 */
#include "battle/scene/BattleEffectMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattleDataManager.h"
#include "battle/scene/BattleMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "ui/SoundManager.h"

namespace {

// Input for MakeEffectTemplate. The lifetime becomes both the particle system's duration and its
// start lifetime, and the view controller later reads the latter as the flash's fade time.
struct EffectLook {
    engine::Color color;
    float size;      // radius of the flash in world units
    float lifetime;  // seconds
    bool loop;
};

engine::Color ElementColor(int element_order) {
    // Fire, Wind, Water, Earth, Light, Dark: the order of the ball and bless effects.
    static const engine::Color c[] = {{1.0f, 0.45f, 0.2f},  {0.5f, 0.95f, 0.55f}, {0.35f, 0.6f, 1.0f},
                                      {0.75f, 0.55f, 0.3f}, {1.0f, 0.95f, 0.55f}, {0.6f, 0.3f, 0.8f}};
    // An order outside 0 to 5 takes the nearest end colour instead of reading past the table.
    return c[std::clamp(element_order, 0, 5)];
}

EffectLook LookOf(eBattleEffect effect) {
    const int id = static_cast<int>(effect);
    // Ids 1 to 6 share one look and return before the switch, so a case added for one of them
    // would have no effect.
    if (id >= 1 && id <= 6) return {{1.0f, 0.95f, 0.85f}, 0.9f, 0.35f, false};
    switch (effect) {
        case eBattleEffect::GroundHit:
            return {{0.8f, 0.7f, 0.5f}, 1.2f, 0.4f, false};
        case eBattleEffect::VoidHit:
            return {{0.9f, 0.9f, 0.9f}, 0.8f, 0.35f, false};
        case eBattleEffect::FireHit:
            return {{1.0f, 0.45f, 0.2f}, 0.9f, 0.4f, false};
        case eBattleEffect::WaterHit:
            return {{0.35f, 0.6f, 1.0f}, 0.9f, 0.4f, false};
        case eBattleEffect::AirHit:
            return {{0.5f, 0.95f, 0.55f}, 0.9f, 0.4f, false};
        case eBattleEffect::EarthHit:
            return {{0.75f, 0.55f, 0.3f}, 0.9f, 0.4f, false};
        case eBattleEffect::DarkHit:
            return {{0.6f, 0.3f, 0.8f}, 0.9f, 0.4f, false};
        case eBattleEffect::LightHit:
            return {{1.0f, 0.95f, 0.55f}, 0.9f, 0.4f, false};
        case eBattleEffect::CriticalHit:
            return {{1.0f, 0.9f, 0.1f}, 1.4f, 0.45f, false};
        case eBattleEffect::Heal:
            return {{0.4f, 1.0f, 0.5f}, 1.0f, 0.7f, false};
        case eBattleEffect::Death:
            return {{0.4f, 0.4f, 0.45f}, 1.2f, 0.8f, false};
        case eBattleEffect::Born:
            return {{1.0f, 1.0f, 1.0f}, 1.2f, 0.8f, false};
        case eBattleEffect::Barrier:
            return {{0.4f, 0.9f, 1.0f}, 1.3f, 0.5f, false};
        case eBattleEffect::BarrierBroke:
            return {{0.6f, 0.95f, 1.0f}, 1.5f, 0.5f, false};
        case eBattleEffect::Good:
            return {{1.0f, 0.8f, 0.3f}, 0.9f, 1.0f, true};
        case eBattleEffect::Bad:
            return {{0.55f, 0.3f, 0.8f}, 0.9f, 1.0f, true};
        case eBattleEffect::Shout:
            return {{1.0f, 1.0f, 0.8f}, 1.6f, 0.5f, false};
        case eBattleEffect::EnemySkillWarning:
            return {{1.0f, 0.15f, 0.1f}, 1.6f, 0.9f, false};
        default:
            break;
    }
    // These 36 ids are six per element: three plain sizes, then three bless sizes. Id 34 gives k =
    // 10, so element 1 (Wind), 10 % 6 = 4 (bless) and size step 1 (M), for a radius of 1.1 * 1.4 =
    // 1.54.
    if (id >= 24 && id <= 59) {
        const int k = id - 24;
        const int size = k % 3;  // plain, M, L
        const bool bless = (k % 6) >= 3;
        return {ElementColor(k / 6), (bless ? 1.1f : 0.5f) * (1.0f + 0.4f * static_cast<float>(size)), 0.6f,
                false};
    }
    // An id without a look of its own still gets a short white flash, so its template is never
    // empty.
    return {{1, 1, 1}, 0.8f, 0.4f, false};
}

// A star of triangles in the xy and zy planes, bright at the centre, clear at the tips.
std::shared_ptr<engine::Mesh> FlashMesh(float r, engine::Color c) {
    auto mesh = std::make_shared<engine::Mesh>();
    const int n = 8;
    for (int plane = 0; plane < 2; ++plane) {
        // Each plane adds nine vertices, a centre and a ring of eight, so the second plane's
        // indices start at 9.
        const int base = static_cast<int>(mesh->vertices.size());
        mesh->vertices.push_back({0, 0, 0});
        mesh->colors.push_back(engine::Color(c.r, c.g, c.b, 0.95f));
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / n;
            // Even points reach the full radius and odd ones 45 percent of it, which makes four
            // spikes: a radius of 1 alternates 1 and 0.45.
            const float rr = (i % 2 == 0) ? r : r * 0.45f;
            const float u = std::cos(a) * rr, v = std::sin(a) * rr;
            mesh->vertices.push_back(plane == 0 ? engine::Vector3(u, v, 0) : engine::Vector3(0, v, u));
            mesh->colors.push_back(engine::Color(c.r, c.g, c.b, 0.0f));
        }
        // The modulo closes the ring: for i = 7 the triangle is centre, ring point 7, ring point
        // 0.
        for (int i = 0; i < n; ++i)
            mesh->triangles.insert(mesh->triangles.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
    }
    return mesh;
}

}  // namespace

BattleEffectMgr::BattleEffectMgr() = default;

BattleEffectMgr::~BattleEffectMgr() {
    // The check keeps a second manager's end from unregistering the first.
    if (s_pInst == this) s_pInst = nullptr;
}

void BattleEffectMgr::Awake() {
    // The first manager to wake stays registered; a later one doesn't replace it.
    if (!s_pInst) s_pInst = this;
    if (m_HitPrefBuf.empty()) {
        for (int id = 1; id <= kEffectNum; ++id) {
            m_OwnedPrefs.push_back(MakeEffectTemplate(static_cast<eBattleEffect>(id)));
            // The raw pointer stays valid when m_OwnedPrefs grows, because only the owning
            // pointers move, not the objects they own.
            m_HitPrefBuf.push_back(m_OwnedPrefs.back().get());
        }
    }
}

void BattleEffectMgr::OnDestroy() {
    if (s_pInst == this) s_pInst = nullptr;
}

std::unique_ptr<engine::GameObject> BattleEffectMgr::MakeEffectTemplate(eBattleEffect effect) {
    const EffectLook look = LookOf(effect);
    std::unique_ptr<engine::GameObject> root(
        engine::GameObject::CreatePrefab("Effect_" + std::to_string(static_cast<int>(effect))));
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->loop = look.loop;
    ps->duration = look.lifetime;
    ps->startLifetime = look.lifetime;
    ps->burstCount = 6;
    // Single effects rely on the burst alone, while looping ones also emit steadily.
    ps->rateOverTime = look.loop ? 6.0f : 0.0f;
    // Playback is left to the view controller's Play, which CreateEffect calls after placing the
    // clone.
    ps->playOnAwake = false;
    engine::GameObject* flash = engine::GameObject::CreatePrefab("flash", root.get());
    flash->AddComponent<engine::MeshFilter>()->mesh = FlashMesh(look.size, look.color);
    auto* r = flash->AddComponent<engine::MeshRenderer>();
    r->material = std::make_shared<engine::Material>();
    r->sortingOrder = 10;
    return root;
}

engine::GameObject* BattleEffectMgr::CreateEffect(const BattleEffectMasterInfo* effectMast,
                                                  engine::Vector3 position, engine::Quaternion rotation) {
    if (!s_pInst || !effectMast) return nullptr;
    const int id = static_cast<int>(effectMast->battleEffect);
    // Ids start at 1 and the buffer at 0, so 60 is the last valid id for a full buffer and reads
    // entry 59.
    if (id < 1 || id > static_cast<int>(s_pInst->m_HitPrefBuf.size())) return nullptr;
    engine::GameObject* pref = s_pInst->m_HitPrefBuf[static_cast<size_t>(id - 1)];
    if (!pref) return nullptr;
    engine::GameObject* obj = engine::GameObject::Instantiate(*pref);
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    auto* view = obj->AddComponent<BattleEffectViewController>();
    // Init comes before Play because Play takes the sound id from the copied master data.
    view->Init(*effectMast);
    view->Play();
    return obj;
}

engine::GameObject* BattleEffectMgr::CreateSkillEffect(eBattleEffect effect, engine::Vector3 position,
                                                       engine::Quaternion rotation) {
    auto mast = BattleDataManager::Instance()->GetBattleEffectMasterInfo(effect);
    // An effect without master data passes null here, which CreateEffect answers with null.
    return CreateEffect(mast.get(), position, rotation);
}

engine::GameObject* BattleEffectMgr::CreateHitEffect(eBattleEffect effect, engine::Vector3 centerPos,
                                                     engine::Quaternion rotation) {
    auto mast = BattleDataManager::Instance()->GetBattleEffectMasterInfo(effect);
    if (!mast) return nullptr;
    engine::Vector3 pos = centerPos;
    // Ground effects drop to height zero and keep x and z: a centre of (2, 1.5, 3) becomes (2, 0,
    // 3).
    if (mast->positionType == eBattleEffectPositionType::Ground) pos.y = 0.0f;
    engine::GameObject* obj = CreateEffect(mast.get(), pos, rotation);
    if (obj)
        if (engine::GameObject* top = BattleMgr::GetTop3DObject())
            obj->transform()->SetParent(top->transform(), true);
    return obj;
}

engine::GameObject* BattleEffectMgr::CreateBuffEffect(eBuffCategory buffCategory, engine::Vector3 position,
                                                      engine::Quaternion rotation) {
    // Both aura looks loop, so these effects don't run out after one lifetime as a hit does.
    return CreateSkillEffect(GetBuffBattleEffect(buffCategory), position, rotation);
}

eBattleEffect BattleEffectMgr::CalcHitEffectWithSkillElement(eElement element) {
    const int e = static_cast<int>(element);
    // Elements 1 to 6 map to effect ids 9 to 14 by adding 8; any other value falls back to
    // VoidHit.
    if (e >= 1 && e <= 6) return static_cast<eBattleEffect>(e + 8);
    return eBattleEffect::VoidHit;
}
