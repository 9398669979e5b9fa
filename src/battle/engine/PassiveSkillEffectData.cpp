/*
 * Computes the level-scaled parameters of a passive effect and answers whether a role, range or
 * buff type meets a condition value. The constructor and the level setter both end in
 * UpdateEffectParam, which starts again from the master's base values, so changing the level
 * repeatedly never accumulates growth. The condition tests are stateless and work on plain
 * integers.
 */
#include "battle/engine/PassiveSkillEffectData.h"

#include <cstdint>
#include <utility>

#include "data/CommonLogic.h"
#include "data/MonsterLogic.h"
#include "frame/ConstData.h"

PassiveSkillEffectData::PassiveSkillEffectData(
    MasterRef<PassiveSkillEffectMasterInfo> effectMast,
    std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> growthMastList, int skillLevel)
    : m_effectMast(std::move(effectMast)),
      m_growthMastList(std::make_shared<const std::vector<MasterRef<PassiveSkillGrowthMasterInfo>>>(
          std::move(growthMastList))),
      m_skillLevel(skillLevel) {
    UpdateEffectParam();
}

void PassiveSkillEffectData::skillLevel(int level) {
    m_skillLevel = level;
    UpdateEffectParam();
}

void PassiveSkillEffectData::UpdateEffectParam() {
    const int base[ConstData::MonsterPassiveSkillParamNum] = {
        m_effectMast->effectParam_0, m_effectMast->effectParam_1, m_effectMast->effectParam_2};
    // Level 1 gives zero growth and so the base values. One factor is widened first, so the
    // product is computed in 64 bits.
    const std::int64_t growth = static_cast<std::int64_t>(m_effectMast->growthParam) * (m_skillLevel - 1);
    m_effectParamList.assign(std::begin(base), std::end(base));
    for (int i = 0; i < ConstData::MonsterPassiveSkillParamNum; ++i) {
        std::int64_t value = base[i];
        // Several rows may name the same parameter; their contributions add up, and each
        // percentage is taken of the base, not of the running value.
        for (const auto& row : *m_growthMastList) {
            if (!row || row->effectParam != i) continue;
            if (row->calcMethod == ePassiveSkillGrowthCalcMethod::Addition) {
                value += growth;
            } else if (row->calcMethod == ePassiveSkillGrowthCalcMethod::Multiplication) {
                // With base 50, growthParam 2 and level 6, growth is 10, so this adds 10% of 50,
                // giving 55; Addition would give 60.
                value += CommonLogic::RoundToInt(static_cast<float>(base[i] * growth) * 0.01f);
            }
        }
        m_effectParamList[static_cast<std::size_t>(i)] = static_cast<int>(value);
    }
}

bool PassiveSkillEffectData::IsRoleTypeConditionSatisfied(eMonsterActionPassiveSkillRoleType roleType,
                                                          int condition) {
    return condition == static_cast<int>(eMonsterActionPassiveSkillRoleType::Any) ||
           condition == static_cast<int>(roleType);
}

bool PassiveSkillEffectData::IsSkillRangeTypeConditionSatisfied(eActiveSkillRangeType skillRangeType,
                                                                int condition) {
    return condition == static_cast<int>(eActiveSkillRangeType::All) ||
           condition == static_cast<int>(skillRangeType);
}

bool PassiveSkillEffectData::IsBuffTypeConditionSatisfied(eBuffType buffType, int condition) {
    // The wildcard and exact matches come first, so the buff's category is looked up only for the
    // two group conditions.
    if (condition == static_cast<int>(eBuffType::All) || condition == static_cast<int>(buffType)) return true;
    if (condition == static_cast<int>(eBuffType::BadAll))
        return MonsterLogic::GetBuffCategory(buffType) == eBuffCategory::Bad;
    if (condition == static_cast<int>(eBuffType::GoodAll))
        return MonsterLogic::GetBuffCategory(buffType) == eBuffCategory::Good;
    return false;
}
