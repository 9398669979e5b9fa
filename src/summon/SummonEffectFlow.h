#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class MonsterCharaModel;
class SummonEffect3DViewController;
class SummonMenuController;
struct MonsterMasterInfo;

enum class eSummonEffectType : int { SilverEgg = 0, GoldEgg = 1, TreasureBox = 2 };

// The summon effect of the summon menu: the stage and the 2D layer of an effect kind, the wait
// for their animations, the summoned monster's model and the jingle after.
class SummonEffectFlow {
public:
    explicit SummonEffectFlow(SummonMenuController& owner) : m_Owner(owner) {}
    SummonEffectFlow(const SummonEffectFlow&) = delete;
    SummonEffectFlow& operator=(const SummonEffectFlow&) = delete;

    // The effect of a normal summon, for its best monster; then on to the result.
    void StartNormal();
    void Start(eSummonEffectType type, std::function<void()> onEnd);
    void PlayJingle(eSummonEffectType type);
    void ShowMonsterModel();
    void Clear();

    // The effect kind of a summon's best monster: silver up to Rare, gold above.
    static eSummonEffectType EffectTypeOf(const MonsterMasterInfo& monster);
    // Whether one animator of an effect has played out (or loops).
    static bool IsEffectAnimationEnd(const engine::Animator& animator);

    eSummonEffectType GetEffectType() const { return m_EffectType; }

private:
    void LoadMonsterModel(const MonsterMasterInfo& monster);
    engine::Routine WaitEffectEnd(std::function<void()> onEnd);

    SummonMenuController& m_Owner;
    engine::Ref<SummonEffect3DViewController> m_Stage;
    engine::Ref<MonsterCharaModel> m_MonsterModel;
    eSummonEffectType m_EffectType = eSummonEffectType::SilverEgg;
};
