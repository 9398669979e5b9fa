/*
 * Presents one passive effect's three integer slots as named bonuses, rates and conditions. What a
 * slot means depends on effectType, and nothing here checks it, so a caller must pick the reader
 * and the condition test that fit the type. The slots are refilled whenever the level changes, and
 * every reader goes through P to the current values. The static tests compare an actual role,
 * range, buff or element with a condition value, and the member tests feed them the right slots.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/BuffEnums.h"
#include "data/MasterList.h"
#include "data/MonsterEnums.h"
#include "data/PassiveSkillMasterInfo.h"
#include "data/SkillEnums.h"

// One effect of a passive skill at one level, with its three parameters computed for that level.
class PassiveSkillEffectData {
public:
    // growthMastList: the growth rows of the owning skill's situation and this effect's type.
    PassiveSkillEffectData(MasterRef<PassiveSkillEffectMasterInfo> effectMast,
                           std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> growthMastList,
                           int skillLevel);

    const MasterRef<PassiveSkillEffectMasterInfo>& effectMast() const { return m_effectMast; }
    // The reference points into the shared list, so it is valid only while this effect or a copy
    // of it holds that list.
    const std::vector<MasterRef<PassiveSkillGrowthMasterInfo>>& growthMastList() const {
        return *m_growthMastList;
    }
    // Setting the level rewrites this list in place, so a held reference sees the new values,
    // while a value copied earlier goes stale.
    const std::vector<int>& effectParamList() const { return m_effectParamList; }

    int skillLevel() const { return m_skillLevel; }
    // Recomputes the parameters.
    void skillLevel(int level);

    int passiveSkillEffectID() const { return m_effectMast->passiveSkillEffectID; }
    int passiveSkillID() const { return m_effectMast->passiveSkillID; }
    int effectType() const { return m_effectMast->effectType; }
    int growthParam() const { return m_effectMast->growthParam; }
    // Reads the same master field as effectType, cast to the composition enumeration without a
    // range check, so it means something only for a composition passive.
    eMonsterCompositionPassiveSkillEffectType monsterCompositionEffectType() const {
        return static_cast<eMonsterCompositionPassiveSkillEffectType>(m_effectMast->effectType);
    }

    // The index is not checked and must be 0, 1 or 2; the constructor has already filled the list,
    // so those slots exist on any constructed effect.
    int P(int i) const { return m_effectParamList[static_cast<size_t>(i)]; }
    // Typed readers of the parameters, by effect type.
    eMonsterActionPassiveSkillRoleType roleType() const {
        return static_cast<eMonsterActionPassiveSkillRoleType>(P(0));
    }
    // The role-conditioned bonuses share one layout: slot 0 holds the role, slot 1 the amount, and
    // slot 2, where used, a range or buff condition.
    int damageBonus() const { return P(1); }
    int attackAccuracyBonus() const { return P(1); }
    int healBonus() const { return P(1); }
    int buffAccuracyBonus() const { return P(1); }
    int buffTurnAddBonus() const { return P(1); }
    int buffTurnMultiplyBonus() const { return P(1); }
    int accuracyPropotionDamageBonus() const { return P(1); }
    // Elemental bonuses shift that layout: slot 1 holds the element and the amount moves to slot
    // 2, so damageBonus would return the element's number here.
    eElement element() const { return static_cast<eElement>(P(1)); }
    int elementalDamageBonus() const { return P(2); }
    // The skill level bonuses have no role condition, so their amount sits in slot 0; this one
    // uses slot 1 for the action type that counts.
    int skillNumPropotionSkillLevelBonus() const { return P(0); }
    eActiveSkillActionType skillNumPropotionSkillLevelBonusActionType() const {
        return static_cast<eActiveSkillActionType>(P(1));
    }
    int skillNumInversePropotionSkillLevelBonus() const { return P(0); }
    int sameSkillMonsterNumPropotionSkillLevelBonus() const { return P(0); }
    int hpHealRate() const { return P(0); }
    int apHealRate() const { return P(1); }
    int expBonus() const { return P(0); }
    int takeInitiativeBonus() const { return P(0); }
    int loseInitiativeBonus() const { return P(0); }
    int encounterRateBonus() const { return P(0); }
    // Slot 0 is an identifier here rather than an amount; the cost that goes with it is in slot 1.
    int enabledMoveCostID() const { return P(0); }
    int moveCost() const { return P(1); }

    // In these static tests the first argument is the actual value and the second the stored
    // condition. Both are plain integers or enums, so swapping their meaning would break the
    // wildcard handling.
    static bool IsRoleTypeConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType, int condition);
    static bool IsSkillRangeTypeConditionSatisfied(eActiveSkillRangeType skillRangeType, int condition);
    static bool IsBuffTypeConditionSatisfied(eBuffType buffType, int condition);
    // Unlike the role, range and buff tests, this one has no wildcard: only the exact element
    // matches.
    static bool IsElementConditionSatisfied(eElement element, int condition) {
        return static_cast<int>(element) == condition;
    }
    // Both conditions must hold. Slot 1 is left out because it is the bonus itself, not a
    // condition.
    bool IsDamageBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                         eActiveSkillRangeType skillRangeType) const {
        return IsRoleTypeConditionSatisfied(roleType, P(0)) &&
               IsSkillRangeTypeConditionSatisfied(skillRangeType, P(2));
    }
    bool IsAttackAccuracyBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                                 eActiveSkillRangeType skillRangeType) const {
        return IsDamageBonusConditionSatisfied(roleType, skillRangeType);
    }
    bool IsHealBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType) const {
        return IsRoleTypeConditionSatisfied(roleType, P(0));
    }
    bool IsAccuracyPropotionDamageBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType) const {
        return IsRoleTypeConditionSatisfied(roleType, P(0));
    }
    // Slot 2 is read as a buff type here, where the damage test reads it as a skill range, so the
    // two tests are not interchangeable.
    bool IsBuffAccuracyBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                               eBuffType buffType) const {
        return IsRoleTypeConditionSatisfied(roleType, P(0)) && IsBuffTypeConditionSatisfied(buffType, P(2));
    }
    bool IsBuffTurnAddBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                              eBuffType buffType) const {
        return IsBuffAccuracyBonusConditionSatisfied(roleType, buffType);
    }
    bool IsBuffTurnMultiplyBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                                   eBuffType buffType) const {
        return IsBuffAccuracyBonusConditionSatisfied(roleType, buffType);
    }
    // The element condition comes from slot 1, matching element(), since slot 2 holds the amount.
    bool IsElementalDamageBonusConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                                  eElement element) const {
        return IsRoleTypeConditionSatisfied(roleType, P(0)) && IsElementConditionSatisfied(element, P(1));
    }

    // Each parameter is its base value plus, per growth row naming it, growthParam x (level - 1)
    // (Addition) or that growth as a percentage of the base, rounded half away from zero
    // (Multiplication).
    void UpdateEffectParam();

private:
    MasterRef<PassiveSkillEffectMasterInfo> m_effectMast;
    // Shared by copies: the rows never change.
    std::shared_ptr<const std::vector<MasterRef<PassiveSkillGrowthMasterInfo>>> m_growthMastList;
    int m_skillLevel = 0;
    // Derived from the master, the growth rows and m_skillLevel; a change to the level must go
    // through the setter, or these values no longer match it.
    std::vector<int> m_effectParamList;
};
