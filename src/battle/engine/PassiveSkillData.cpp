#include "battle/engine/PassiveSkillData.h"

#include <utility>

PassiveSkillData::PassiveSkillData(MasterRef<PassiveSkillMasterInfo> skillMast,
                                   std::vector<std::shared_ptr<PassiveSkillEffectData>> effectDataList,
                                   int skillLevel)
    : m_skillMast(std::move(skillMast)), m_effectDataList(std::move(effectDataList)) {
    this->skillLevel(skillLevel);
}

void PassiveSkillData::skillLevel(int level) {
    m_skillLevel = level;
    for (const auto& effect : m_effectDataList)
        if (effect) effect->skillLevel(level);
}
