#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/engine/BattleMasterInfo.h"
#include "battle/scene/BattleEffectViewController.h"
#include "data/BuffEnums.h"
#include "data/MonsterEnums.h"
#include "data/eBattleEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class MeshRenderer;
}  // namespace engine

// Makes the battle's effects from one template per effect id. Its operations are class-level and
// make nothing while no instance is registered.
class BattleEffectMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleEffectMgr)
public:
    static constexpr int kEffectNum = 60;

    BattleEffectMgr();
    ~BattleEffectMgr() override;

    // Entry k for effect k + 1.
    std::vector<engine::GameObject*> m_HitPrefBuf;

    static BattleEffectMgr* GetInstance() { return s_pInst; }
    static engine::GameObject* CreateEffect(const BattleEffectMasterInfo* effectMast,
                                            engine::Vector3 position, engine::Quaternion rotation);
    static engine::GameObject* CreateSkillEffect(eBattleEffect effect, engine::Vector3 position,
                                                 engine::Quaternion rotation);
    static engine::GameObject* CreateHitEffect(eBattleEffect effect, engine::Vector3 centerPos) {
        return CreateHitEffect(effect, centerPos, engine::Quaternion::identity);
    }
    static engine::GameObject* CreateHitEffect(eBattleEffect effect, engine::Vector3 centerPos,
                                               engine::Quaternion rotation);
    static engine::GameObject* CreateBuffEffect(eBuffCategory buffCategory, engine::Vector3 position,
                                                engine::Quaternion rotation);
    static eBattleEffect GetBuffBattleEffect(eBuffCategory buffCategory) {
        return buffCategory == eBuffCategory::Good ? eBattleEffect::Good : eBattleEffect::Bad;
    }
    static eBattleEffect CalcHitEffectWithSkillElement(eElement element);

    // The placeholder template of an effect id: a flash coloured by kind and a burst of particles
    // (auras loop).
    static std::unique_ptr<engine::GameObject> MakeEffectTemplate(eBattleEffect effect);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline BattleEffectMgr* s_pInst = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> m_OwnedPrefs;
};
