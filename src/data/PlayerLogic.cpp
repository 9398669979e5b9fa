#include "data/PlayerLogic.h"

#include <cstddef>
#include <utility>

#include "frame/ConstData.h"

void PlayerLogic::RearrangeMonsterActiveSkill(PlayerMonsterInfo& monsterInfo,
                                              const std::vector<int>& skillIndexList) {
    const std::size_t slotNum = ConstData::MonsterActiveSkillNum;
    std::vector<int> ids(slotNum, 0);
    std::vector<int> levels(slotNum, 1);
    for (std::size_t i = 0; i < slotNum && i < skillIndexList.size(); ++i) {
        int from = skillIndexList[i];
        if (from < 0) continue;
        auto source = static_cast<std::size_t>(from);
        if (source >= monsterInfo.activeSkillIDList.size() ||
            source >= monsterInfo.activeSkillLevelList.size())
            continue;
        ids[i] = monsterInfo.activeSkillIDList[source];
        levels[i] = monsterInfo.activeSkillLevelList[source];
    }
    monsterInfo.activeSkillIDList = std::move(ids);
    monsterInfo.activeSkillLevelList = std::move(levels);
}
