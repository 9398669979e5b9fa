/*
 * Offers filters over the lists held by AreaDataManager. It keeps no state and fetches the list on
 * each call, so the answers follow the latest setter.
 */
#include "quest/runtime/AreaLogic.h"

#include "quest/runtime/AreaDataManager.h"

std::vector<MasterRef<AreaQuestMasterInfo>> AreaLogic::GetAreaQuestMasterInfoListOfArea(
    int worldID, int areaID, eQuestDifficulty difficulty) {
    // Returns the links themselves, so one whose quest has no record is included, unlike in
    // AreaDataManager's GetQuestMasterInfoListOfArea.
    return master::FindAll(
        AreaDataManager::Instance()->GetAreaQuestMasterInfoList(), [&](const AreaQuestMasterInfo& r) {
            return r.worldID == worldID && r.areaID == areaID && r.difficulty == difficulty;
        });
}

std::vector<MasterRef<WorldUnlockConditionMasterInfo>>
AreaLogic::GetWorldUnlockConditionMastListWithDifficulty(eQuestDifficulty difficulty) {
    // Conditions of different worlds come back mixed in one list, so callers must read worldID to
    // tell them apart.
    return master::FindAll(
        AreaDataManager::Instance()->GetWorldUnlockConditionMasterInfoList(),
        [&](const WorldUnlockConditionMasterInfo& r) { return r.difficulty == difficulty; });
}

std::vector<MasterRef<WorldUnlockConditionMasterInfo>> AreaLogic::GetWorldUnlockConditionMastListOfWorld(
    int worldID, eQuestDifficulty difficulty) {
    return AreaDataManager::Instance()->GetWorldUnlockConditionMasterInfoList(worldID, difficulty);
}
