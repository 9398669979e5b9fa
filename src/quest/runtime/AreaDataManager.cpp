#include "quest/runtime/AreaDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

AreaDataManager* AreaDataManager::Instance() {
    return &ServiceRegistry::Get<AreaDataManager>();
}

void AreaDataManager::SetAreaMasterInfoList(MasterList<AreaMasterInfo> list) {
    areaMasterInfoList = std::move(list);
    m_AreaWorldIndex.Build(areaMasterInfoList);
}

void AreaDataManager::SetAreaQuestMasterInfoList(MasterList<AreaQuestMasterInfo> list) {
    areaQuestMasterInfoList = std::move(list);
}

void AreaDataManager::SetAreaUnlockConditionMasterInfoList(MasterList<AreaUnlockConditionMasterInfo> list) {
    areaUnlockConditionMasterInfoList = std::move(list);
}

void AreaDataManager::SetAreaWorldMasterInfoList(MasterList<AreaWorldMasterInfo> list) {
    areaWorldMasterInfoList = std::move(list);
}

void AreaDataManager::SetWorldUnlockConditionMasterInfoList(MasterList<WorldUnlockConditionMasterInfo> list) {
    worldUnlockConditionMasterInfoList = std::move(list);
}

std::vector<MasterRef<AreaMasterInfo>> AreaDataManager::GetAreaMasterInfoList(int worldID) const {
    return m_AreaWorldIndex.All(areaMasterInfoList, worldID);
}

std::vector<MasterRef<AreaUnlockConditionMasterInfo>> AreaDataManager::GetAreaUnlockConditionMasterInfoList(
    int worldID, int areaID, eQuestDifficulty difficulty) const {
    return master::FindAll(areaUnlockConditionMasterInfoList, [&](const AreaUnlockConditionMasterInfo& r) {
        return r.worldID == worldID && r.areaID == areaID && r.difficulty == difficulty;
    });
}

std::vector<MasterRef<WorldUnlockConditionMasterInfo>> AreaDataManager::GetWorldUnlockConditionMasterInfoList(
    int worldID, eQuestDifficulty difficulty) const {
    return master::FindAll(worldUnlockConditionMasterInfoList, [&](const WorldUnlockConditionMasterInfo& r) {
        return r.worldID == worldID && r.difficulty == difficulty;
    });
}
