#pragma once

#include <vector>

#include "data/MasterList.h"
#include "quest/runtime/AreaMasterInfo.h"

// Filters of the area masters; each answers a new list in master order.
class AreaLogic {
public:
    static std::vector<MasterRef<AreaQuestMasterInfo>> GetAreaQuestMasterInfoListOfArea(
        int worldID, int areaID, eQuestDifficulty difficulty);
    static std::vector<MasterRef<WorldUnlockConditionMasterInfo>>
    GetWorldUnlockConditionMastListWithDifficulty(eQuestDifficulty difficulty);
    static std::vector<MasterRef<WorldUnlockConditionMasterInfo>> GetWorldUnlockConditionMastListOfWorld(
        int worldID, eQuestDifficulty difficulty);
};
