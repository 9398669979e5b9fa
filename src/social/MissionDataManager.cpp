/*
 * Stores the mission master lists it is handed and finds the unlock rows that belong to a mission.
 * Its setters replace a list whole, and the unlock setter also rebuilds the index that the lookup
 * by mission reads.
 */
#include "social/MissionDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

MissionDataManager* MissionDataManager::Instance() {
    return &ServiceRegistry::Get<MissionDataManager>();
}

void MissionDataManager::SetMissionTargetMasterInfoList(MasterList<MissionTargetMasterInfo> list) {
    missionTargetMasterInfoList = std::move(list);
}

void MissionDataManager::SetMissionTargetRangeGuideMasterInfoList(
    MasterList<MissionTargetRangeGuideMasterInfo> list) {
    missionTargetRangeGuideMasterInfoList = std::move(list);
}

void MissionDataManager::SetMissionTargetValueGuideMasterInfoList(
    MasterList<MissionTargetValueGuideMasterInfo> list) {
    missionTargetValueGuideMasterInfoList = std::move(list);
}

void MissionDataManager::SetMissionMasterInfoList(MasterList<MissionMasterInfo> list) {
    missionMasterInfoList = std::move(list);
}

void MissionDataManager::SetMissionUnlockConditionMasterInfoList(
    MasterList<MissionUnlockConditionMasterInfo> list) {
    missionUnlockConditionMasterInfoList = std::move(list);
    // Built from the member after the move, since the parameter has given up its contents by then
    // and the lookup passes this same member to the index.
    m_UnlockConditionIndex.Build(missionUnlockConditionMasterInfoList);
}

std::vector<MasterRef<MissionUnlockConditionMasterInfo>>
MissionDataManager::GetMissionUnlockConditionMasterInfoList(int missionID) const {
    return m_UnlockConditionIndex.All(missionUnlockConditionMasterInfoList, missionID);
}
