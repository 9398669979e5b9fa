/*
 * Lets a battle rule test build just the data it needs and fix the outcome of its random draws. A
 * test adds records to a Masters object, calls Install to hand the lists to the shared
 * MonsterDataManager, and then makes units from a UnitSpec. Install has to come before MakeUnit
 * for units with skills, since these are created from ids alone. Script and Pct then set the draws
 * that the rule under test will consume.
 */
#pragma once
// Small master sets for the battle rule tests, installed into MonsterDataManager, and units made
// by hand.
#include <memory>
#include <vector>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleRules.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "engine/core/Random.h"

namespace battletest {

// Gives a new empty list on each call, never null, so records can be pushed at once and two
// Masters objects share nothing.
template <class T>
MasterList<T> NewList() {
    return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

// A Damage effect: attack stat at `rate`, defence stat at `defRate`.
inline std::vector<int> DamageParams(int power, int accuracy = 100, int critical = 0, int atk = 0,
                                     int rate = 100, int def = 1, int defRate = 100) {
    // The argument order follows what tests vary most, not the layout: power comes first here but
    // goes to index 10. DamageParams(120) gives {0, 100, 5, 0, 5, 0, 1, 100, 100, 0, 120, 0}.
    return {atk, rate, 5, 0, 5, 0, def, defRate, accuracy, critical, power, 0};
}
inline std::vector<int> BuffParams(eBuffType type, int accuracy, int turn, int p0 = 0, int p1 = 0,
                                   int p2 = 0) {
    // p0 and p1 go to indices 3 and 4, but p2 goes to index 9, behind the fixed values.
    return {static_cast<int>(type), accuracy, turn, p0, p1, 5, 0, 5, 0, p2, 0, 0};
}
inline std::vector<int> HealParams(int power, int accuracy = 100, int selfRate = 0, int targetRate = 0,
                                   int healParam = 5, int healRate = 0) {
    // Accuracy is the second argument but sits at index 3, after the two rates.
    return {power, selfRate, targetRate, accuracy, healParam, healRate, 0, 0, 0, 0, 0, 0};
}

// The builders return references so that a test can set further fields. These stay valid as more
// records are added, because the lists hold shared pointers and growing a list moves only the
// pointers.
struct Masters {
    MasterList<ActiveSkillMasterInfo> skills = NewList<ActiveSkillMasterInfo>();
    MasterList<ActiveSkillEffectMasterInfo> effects = NewList<ActiveSkillEffectMasterInfo>();
    MasterList<ActiveSkillGrowthMasterInfo> growth = NewList<ActiveSkillGrowthMasterInfo>();
    MasterList<PassiveSkillMasterInfo> passives = NewList<PassiveSkillMasterInfo>();
    MasterList<PassiveSkillEffectMasterInfo> passiveEffects = NewList<PassiveSkillEffectMasterInfo>();
    // No builder fills this list; a test that needs passive growth pushes its own records.
    MasterList<PassiveSkillGrowthMasterInfo> passiveGrowth = NewList<PassiveSkillGrowthMasterInfo>();
    MasterList<MonsterBuffMasterInfo> buffs = NewList<MonsterBuffMasterInfo>();
    MasterList<MonsterPersonalityMasterInfo> personalities = NewList<MonsterPersonalityMasterInfo>();

    Masters() {
        // Categories as the demo data has them; Dead and the groups have none.
        const eBuffType good[] = {eBuffType::HPMaxUp, eBuffType::APMaxUp,      eBuffType::AtkUp,
                                  eBuffType::DefUp,   eBuffType::SpdUp,        eBuffType::WisUp,
                                  eBuffType::GutUp,   eBuffType::Regen,        eBuffType::Chase,
                                  eBuffType::Barrier, eBuffType::CounterAttack};
        // Each type from 0 up to, but not including, Dead gets one record, which is Bad unless the
        // type is listed above.
        for (int b = 0; b < static_cast<int>(eBuffType::Dead); ++b) {
            auto r = std::make_shared<MonsterBuffMasterInfo>();
            r->buffType = static_cast<eBuffType>(b);
            r->buffCategory = eBuffCategory::Bad;
            for (auto g : good)
                if (g == r->buffType) r->buffCategory = eBuffCategory::Good;
            buffs->push_back(r);
        }
        // Buff 20 (Seal) has no record here, to test types without category... keep it Bad.
    }

    // The skill does nothing until Effect adds records with the same id. The caller picks the id,
    // and duplicates are not checked.
    ActiveSkillMasterInfo& Skill(int id, eActiveSkillActionType action = eActiveSkillActionType::Attack,
                                 int apCost = 0, eElement element = eElement::Void) {
        auto s = std::make_shared<ActiveSkillMasterInfo>();
        s->activeSkillID = id;
        s->actionType = action;
        s->apCost = apCost;
        s->element = element;
        s->attackCount = 1;
        skills->push_back(s);
        return *s;
    }
    ActiveSkillEffectMasterInfo& Effect(int skillID, eActiveSkillEffectType type, eActiveSkillTarget target,
                                        std::vector<int> params) {
        auto e = std::make_shared<ActiveSkillEffectMasterInfo>();
        e->activeSkillID = skillID;
        // The last digit is the length of the whole effect list before the push, modulo 10, so the
        // fourth effect added, if it belongs to skill 7, gets 73. The digit starts over after ten
        // effects.
        e->activeSkillEffectID = skillID * 10 + static_cast<int>(effects->size() % 10);
        e->effectType = type;
        e->targetType = target;
        // Pads or cuts to exactly 12 values, so a short list written by hand still fills every
        // parameter position.
        params.resize(12, 0);
        e->effectParamList = params;
        effects->push_back(e);
        return *e;
    }
    // Growth records carry no skill id; they are told apart by growth type and effect type.
    void Growth(eActiveSkillGrowthType type, eActiveSkillEffectType effect, int param,
                eActiveSkillGrowthCalcMethod m) {
        auto g = std::make_shared<ActiveSkillGrowthMasterInfo>();
        g->growthType = type;
        g->effectType = effect;
        g->effectParam = param;
        g->calcMethod = m;
        growth->push_back(g);
    }
    PassiveSkillMasterInfo& Passive(int id, ePassiveSkillSituationType situation,
                                    ePassiveSkillTargetType target, int condition = 0, int c0 = 0,
                                    int c1 = 0) {
        auto p = std::make_shared<PassiveSkillMasterInfo>();
        p->passiveSkillID = id;
        p->situationType = situation;
        p->targetType = target;
        p->condition = condition;
        p->conditionParam_0 = c0;
        p->conditionParam_1 = c1;
        passives->push_back(p);
        return *p;
    }
    PassiveSkillEffectMasterInfo& PassiveEffect(int skillID, int effectType, int p0, int p1 = 0, int p2 = 0,
                                                int growthParam = 0) {
        auto e = std::make_shared<PassiveSkillEffectMasterInfo>();
        e->passiveSkillID = skillID;
        e->passiveSkillEffectID = skillID * 10 + static_cast<int>(passiveEffects->size() % 10);
        e->effectType = effectType;
        e->effectParam_0 = p0;
        e->effectParam_1 = p1;
        e->effectParam_2 = p2;
        e->growthParam = growthParam;
        passiveEffects->push_back(e);
        return *e;
    }
    MonsterPersonalityMasterInfo& Personality(int id) {
        auto p = std::make_shared<MonsterPersonalityMasterInfo>();
        p->personalityID = id;
        p->changePersonalityCondition = eMonsterPersonalityChangeCondition::None;
        personalities->push_back(p);
        return *p;
    }

    // All eight lists are set, including empty ones, so nothing from an earlier test or the demo
    // data remains in them. The manager outlives this object, and the lists stay installed until
    // something sets them again.
    void Install() const {
        auto* dm = MonsterDataManager::Instance();
        dm->SetActiveSkillMasterInfoList(skills);
        dm->SetActiveSkillEffectMasterInfoList(effects);
        dm->SetActiveSkillGrowthMasterInfoList(growth);
        dm->SetPassiveSkillMasterInfoList(passives);
        dm->SetPassiveSkillEffectMasterInfoList(passiveEffects);
        dm->SetPassiveSkillGrowthMasterInfoList(passiveGrowth);
        dm->SetMonsterBuffMasterInfoList(buffs);
        dm->SetMonsterPersonalityMasterInfoList(personalities);
    }
};

// The defaults describe a plain level 1 player unit, so a test names only the values its rule
// depends on.
struct UnitSpec {
    int hp = 100, ap = 100, atk = 50, def = 50, spd = 50, wis = 50, gut = 50;
    int level = 1;
    eElement element = eElement::Void;
    eEnemyType type = eEnemyType::Player;
    std::vector<int> skills = {};
    std::vector<int> passives = {};
    int personality = 0;
};

// Builds the unit from its base stats up, with full HP and AP and with each skill at level 1. The
// caller owns the result.
inline std::unique_ptr<BattleMonsterInfo> MakeUnit(const UnitSpec& s) {
    auto u = std::make_unique<BattleMonsterInfo>();
    auto& b = u->m_BaseStatus;
    b.m_HP = b.m_HPMax = s.hp;
    b.m_AP = b.m_APMax = s.ap;
    b.m_Atk = s.atk;
    b.m_Def = s.def;
    b.m_Spd = s.spd;
    b.m_Wis = s.wis;
    b.m_Gut = s.gut;
    b.m_PersonalityID = s.personality;
    u->m_Level = s.level;
    u->m_Element = s.element;
    u->m_EnemyType = s.type;
    int slot = 0;
    // The slot advances only when a skill is created, so unknown ids leave no gap: {7, 99, 8}
    // without a record for 99 fills slots 0 and 1 and gives a slot count of 2.
    for (int id : s.skills)
        if (auto skill = BattleSkillInfo::Create(id, 1)) u->SetSkillInfo(slot++, std::move(skill));
    u->m_SkillSlotNum = slot;
    slot = 0;
    // Passives close up in the same way. There is no bounds check, so the list must fit the unit's
    // passive buffer.
    for (int id : s.passives)
        if (auto p = MonsterLogic::CreatePassiveSkillData(id, 1))
            u->m_PassiveSkillBuf[static_cast<size_t>(slot++)] = p;
    // These two calls come last so that they work on the complete unit, with stats, skills and
    // passives in place.
    u->BattleStart();
    u->UpdateCurrentStatus();
    return u;
}

// Draws in order: each value in [0, 1] stands for one draw (an int draw in [a, b) takes
// a + floor(v (b - a))).
inline void Script(std::vector<float> values) {
    // The values must follow the order in which the code under test draws. For an int draw in [2,
    // 7), 0.5 gives 2 + floor(2.5) = 4.
    engine::Random::SetScript(std::move(values));
}

// A percent draw that gives n.
inline float Pct(int n) {
    // The added half aims at the middle of the step, so rounding in the float cannot slip to the
    // number below: Pct(30) is 0.305, and 30.5 floors to 30. Keep n between 0 and 99 to stay
    // inside [0, 1).
    return (static_cast<float>(n) + 0.5f) / 100.0f;
}

}  // namespace battletest
