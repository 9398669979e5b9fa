/*
 * Holds one passive skill, made of its master, its effects and its level, and decides whether it
 * is active at a given moment. The constructor copies the condition parameters out of the master
 * and sums up the effects in flags. Each EnableWith method serves one situation: it switches the
 * skill off when the skill belongs to another, and otherwise tests the skill's condition against
 * the given info and stores the outcome in enabled. The meaning of the three condition parameters
 * depends on the condition being tested.
 */
#include "battle/engine/PassiveSkillData.h"

#include <algorithm>
#include <utility>

PassiveSkillData::PassiveSkillData(MasterRef<PassiveSkillMasterInfo> skillMast,
                                   std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList,
                                   int skillLevel)
    : m_skillMast(std::move(skillMast)), m_effectDataList(std::move(effectDataList)) {
    // Without a master the target, situation and parameters are not set here, but the effects are
    // still taken.
    if (m_skillMast) {
        m_targetType = m_skillMast->targetType;
        m_situationType = m_skillMast->situationType;
        m_conditionParamList = {m_skillMast->conditionParam_0, m_skillMast->conditionParam_1,
                                m_skillMast->conditionParam_2};
    }
    using E = eMonsterActionPassiveSkillEffectType;
    for (const auto& effect : m_effectDataList) {
        if (!effect) continue;
        const int t = effect->effectType();
        // The one is 64 bits wide before the shift, so bits above 31 can be set as well.
        m_effectTypeMask |= std::uint64_t{1} << EffectTypeBit(t);
        // Relies on the situation read from the master above, so this loop has to come after that
        // block. The three level-bonus types raise the flag for MonsterAction skills alone.
        if (m_situationType == ePassiveSkillSituationType::MonsterAction &&
            (t == static_cast<int>(E::SkillNumPropotionSkillLevelBonus) ||
             t == static_cast<int>(E::SkillNumInversePropotionSkillLevelBonus) ||
             t == static_cast<int>(E::SameSkillMonsterNumPropotionSkillLevelBonus)))
            m_hasSkillLevelEffect = true;
    }
    // Passes the level on to the effects too; this-> is needed because the parameter hides the
    // method's name.
    this->skillLevel(skillLevel);
}

// The effects are held by shared pointer, so the new level is seen by every holder of the same
// effect objects.
void PassiveSkillData::skillLevel(int level) {
    m_skillLevel = level;
    for (const auto& effect : m_effectDataList)
        if (effect) effect->skillLevel(level);
}

// A copy whose level and enabled state can change without touching this skill.
std::shared_ptr<PassiveSkillData> PassiveSkillData::CloneFresh() const {
    auto copy = std::make_shared<PassiveSkillData>(*this);
    // The copied list still points at the original effects; each is replaced by a copy of its own,
    // or a later skillLevel call on the clone would change the original too. Empty entries stay
    // empty.
    for (auto& effect : copy->m_effectDataList)
        if (effect) effect = std::make_shared<PassiveSkillEffectData>(*effect);
    copy->enabled = false;
    return copy;
}

// Parameter 0 is a percentage and parameter 1 the comparison: 0 for at least, 1 for at most, 2 for
// equal. Any other comparison fails.
bool PassiveSkillData::IsRateSatisfyCondition(float rate) const {
    // The fraction is cut to whole percent: 0.509 becomes 50, which meets "at most 50" and "equal
    // to 50" although the rate is slightly above.
    const int p = static_cast<int>(rate * 100.0f);
    switch (m_conditionParamList[1]) {
        case 0:
            return p >= m_conditionParamList[0];
        case 1:
            return p <= m_conditionParamList[0];
        case 2:
            return p == m_conditionParamList[0];
        default:
            return false;
    }
}

bool PassiveSkillData::IsCurrentHPRateSatisfyCondition(float hpRate) const {
    return IsRateSatisfyCondition(hpRate);
}
bool PassiveSkillData::IsCurrentAPRateSatisfyCondition(float apRate) const {
    return IsRateSatisfyCondition(apRate);
}

// One matching entry is enough. Max as the parameter stands for any category and holds even for an
// empty list.
bool PassiveSkillData::IsMonsterCategoryListSatisfyCondition(
    const std::vector<eMonsterCategory>& list) const {
    const int c0 = m_conditionParamList[0];
    if (c0 == static_cast<int>(eMonsterCategory::Max)) return true;
    return std::any_of(list.begin(), list.end(),
                       [&](eMonsterCategory c) { return static_cast<int>(c) == c0; });
}

bool PassiveSkillData::IsMonsterCategorySatisfyCondition(eMonsterCategory category) const {
    const int c0 = m_conditionParamList[0];
    return c0 == static_cast<int>(eMonsterCategory::Max) || static_cast<int>(category) == c0;
}

bool PassiveSkillData::IsQuestMotifSatisfyCondition(eQuestMotifID motif) const {
    return static_cast<int>(motif) == m_conditionParamList[0];
}

// order counts from 0. With 10 ordered monsters, parameter 0 selects order 0 and parameter 1
// selects order 9; a lone monster meets both.
bool PassiveSkillData::IsActionOrderSatisfyCondition(int order, int orderedMonsterNum) const {
    switch (m_conditionParamList[0]) {
        case 0:
            return order == 0;
        case 1:
            return order == orderedMonsterNum - 1;
        default:
            return false;
    }
}

// Parameter 0 is the buff type, and parameter 1 says whether it must be present (non-zero) or
// absent (0). An empty callback counts as the buff being absent, so it satisfies the second form.
bool PassiveSkillData::IsTargetBuffSatisfyCondition(
    const std::function<bool(eBuffType)>& isInflictedBuff) const {
    const bool active = isInflictedBuff && isInflictedBuff(static_cast<eBuffType>(m_conditionParamList[0]));
    return m_conditionParamList[1] != 0 ? active : !active;
}

// Both rates are fractions compared in whole percent. A condition outside the listed ones leaves
// enabled as it was, so a fresh clone stays off.
void PassiveSkillData::EnableWithBattleStartInfo(const BattleStartInfo& info) {
    if (situationType() != ePassiveSkillSituationType::BattleStart) {
        enabled = false;
        return;
    }
    switch (static_cast<eBattleStartPassiveSkillCondition>(condition())) {
        case eBattleStartPassiveSkillCondition::Unconditional:
            enabled = true;
            break;
        case eBattleStartPassiveSkillCondition::CurrentHPRate:
            enabled = IsCurrentHPRateSatisfyCondition(info.getCurrentHPRate());
            break;
        case eBattleStartPassiveSkillCondition::CurrentAPRate:
            enabled = IsCurrentAPRateSatisfyCondition(info.getCurrentAPRate());
            break;
        case eBattleStartPassiveSkillCondition::EnemyMonsterCategory:
            enabled = IsMonsterCategoryListSatisfyCondition(info.getEnemyMonsterCategoryList());
            break;
        case eBattleStartPassiveSkillCondition::QuestMotif:
            enabled = IsQuestMotifSatisfyCondition(info.getQuestMotif());
            break;
        default:
            break;
    }
}

// Conditions on the acting monster and on its target use the same tests and differ only in which
// value or callback of info is passed. As at battle start, an unlisted condition keeps the earlier
// value of enabled.
void PassiveSkillData::EnableWithMonsterActionInfo(const MonsterActionInfo& info) {
    if (situationType() != ePassiveSkillSituationType::MonsterAction) {
        enabled = false;
        return;
    }
    using C = eMonsterActionPassiveSkillCondition;
    switch (static_cast<C>(condition())) {
        case C::Unconditional:
            enabled = true;
            break;
        case C::ActionOrder:
            enabled = IsActionOrderSatisfyCondition(info.getActionOrder(), info.getActionOrderedMonsterNum());
            break;
        case C::CurrentHPRate:
            enabled = IsCurrentHPRateSatisfyCondition(info.getCurrentHPRate());
            break;
        case C::CurrentAPRate:
            enabled = IsCurrentAPRateSatisfyCondition(info.getCurrentAPRate());
            break;
        case C::TargetCurrentHPRate:
            enabled = IsRateSatisfyCondition(info.getTargetCurrentHPRate());
            break;
        // Asks about the acting monster's own buffs; TargetBuff below asks about the target's.
        case C::Buff:
            enabled = IsTargetBuffSatisfyCondition(info.isInflictedBuff);
            break;
        case C::TargetBuff:
            enabled = IsTargetBuffSatisfyCondition(info.isTargetInflictedBuff);
            break;
        case C::TargetMonsterCategory:
            enabled = IsMonsterCategorySatisfyCondition(info.getTargetMonsterCategory());
            break;
        case C::QuestMotif:
            enabled = IsQuestMotifSatisfyCondition(info.getQuestMotif());
            break;
        default:
            break;
    }
}

// Condition 0 always holds and 1 compares the quest motif with parameter 0; other values leave
// enabled unchanged.
void PassiveSkillData::EnableWithBattleWinInfo(const BattleWinInfo& info) {
    if (situationType() != ePassiveSkillSituationType::BattleWin) {
        enabled = false;
        return;
    }
    if (condition() == 0)
        enabled = true;
    else if (condition() == 1)
        enabled = IsQuestMotifSatisfyCondition(info.getQuestMotif());
}

// Same two conditions as for a battle win, but for skills of the Quest situation.
void PassiveSkillData::EnableWithQuestInfo(const QuestInfo& info) {
    if (situationType() != ePassiveSkillSituationType::Quest) {
        enabled = false;
        return;
    }
    if (condition() == 0)
        enabled = true;
    else if (condition() == 1)
        enabled = IsQuestMotifSatisfyCondition(info.getQuestMotif());
}
