/*
 * Feeds the mission masters from reply text into MissionDataManager. The mapped record is a local
 * of the parsing function, and the apply function reads it by const reference while the five
 * setters run.
 */
#include "net/master/GetMastMissionInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "social/MissionDataManager.h"

void ApplyMastMissionInfo(const GetMastMissionInfoResponse& r) {
    using master_apply::Checked;
    MissionDataManager* manager = MissionDataManager::Instance();
    manager->SetMissionTargetMasterInfoList(
        Checked("missionTargetMasterInfoList", r.missionTargetMasterInfoList));
    manager->SetMissionTargetRangeGuideMasterInfoList(
        Checked("missionTargetRangeGuideMasterInfoList", r.missionTargetRangeGuideMasterInfoList));
    manager->SetMissionTargetValueGuideMasterInfoList(
        Checked("missionTargetValueGuideMasterInfoList", r.missionTargetValueGuideMasterInfoList));
    // The mission list follows the three target lists, as in the record; keep the two orders
    // alike, since the header promises member order.
    manager->SetMissionMasterInfoList(Checked("missionMasterInfoList", r.missionMasterInfoList));
    manager->SetMissionUnlockConditionMasterInfoList(
        Checked("missionUnlockConditionMasterInfoList", r.missionUnlockConditionMasterInfoList));
}

bool SetMastMissionInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastMissionInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastMissionInfo: " + response.Error());
        return false;
    }
    ApplyMastMissionInfo(*response);
    return true;
}
