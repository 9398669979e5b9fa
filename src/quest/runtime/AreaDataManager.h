#pragma once

#include <vector>

#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "quest/runtime/QuestMasterInfo.h"

// The world, area and unlock condition masters of the Area master set, held for the whole run.
// Each setter keeps the very list it is given (none stays none) and each getter hands that list
// back. The list lookups answer a new list in master order.
class AreaDataManager {
public:
    static AreaDataManager* Instance();

    void SetAreaMasterInfoList(MasterList<AreaMasterInfo> list);
    void SetAreaQuestMasterInfoList(MasterList<AreaQuestMasterInfo> list);
    void SetAreaUnlockConditionMasterInfoList(MasterList<AreaUnlockConditionMasterInfo> list);
    void SetAreaWorldMasterInfoList(MasterList<AreaWorldMasterInfo> list);
    void SetWorldUnlockConditionMasterInfoList(MasterList<WorldUnlockConditionMasterInfo> list);

    const MasterList<AreaMasterInfo>& GetAreaMasterInfoList() const { return areaMasterInfoList; }
    const MasterList<AreaQuestMasterInfo>& GetAreaQuestMasterInfoList() const {
        return areaQuestMasterInfoList;
    }
    const MasterList<AreaUnlockConditionMasterInfo>& GetAreaUnlockConditionMasterInfoList() const {
        return areaUnlockConditionMasterInfoList;
    }
    // None before the master data is loaded.
    const MasterList<AreaWorldMasterInfo>& GetAreaWorldMasterInfoList() const {
        return areaWorldMasterInfoList;
    }
    const MasterList<WorldUnlockConditionMasterInfo>& GetWorldUnlockConditionMasterInfoList() const {
        return worldUnlockConditionMasterInfoList;
    }

    // The areas of the world.
    std::vector<MasterRef<AreaMasterInfo>> GetAreaMasterInfoList(int worldID) const;
    MasterRef<AreaMasterInfo> GetAreaMasterInfo(int worldID, int areaID) const;
    // The quests linked to the area at the difficulty, in link order; a link whose quest has no
    // record is skipped.
    std::vector<MasterRef<QuestMasterInfo>> GetQuestMasterInfoListOfArea(int worldID, int areaID,
                                                                         eQuestDifficulty difficulty) const;
    // The first link of the quest in the world: the area holding it.
    MasterRef<AreaQuestMasterInfo> GetAreaOfQuestInfo(int worldID, int questID) const;
    // The first link of the quest in any world.
    MasterRef<AreaQuestMasterInfo> GetAreaQuestMasterInfo(int questID) const;
    MasterRef<AreaWorldMasterInfo> GetAreaWorldMasterInfo(int worldID) const;
    std::vector<MasterRef<AreaUnlockConditionMasterInfo>> GetAreaUnlockConditionMasterInfoList(
        int worldID, int areaID, eQuestDifficulty difficulty) const;
    std::vector<MasterRef<WorldUnlockConditionMasterInfo>> GetWorldUnlockConditionMasterInfoList(
        int worldID, eQuestDifficulty difficulty) const;

private:
    AreaDataManager() = default;
    friend class ServiceRegistry;

    MasterList<AreaMasterInfo> areaMasterInfoList;
    MasterList<AreaQuestMasterInfo> areaQuestMasterInfoList;
    MasterList<AreaUnlockConditionMasterInfo> areaUnlockConditionMasterInfoList;
    MasterList<AreaWorldMasterInfo> areaWorldMasterInfoList;
    MasterList<WorldUnlockConditionMasterInfo> worldUnlockConditionMasterInfoList;

    MasterIndex<AreaMasterInfo, int> m_AreaWorldIndex{[](const AreaMasterInfo& r) { return r.worldID; }};
};
