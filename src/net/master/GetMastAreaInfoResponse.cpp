/*
 * Turns the area master reply into data held by AreaDataManager: the JSON is first mapped as a
 * whole onto a record, then its lists are handed over one by one.
 */
#include "net/master/GetMastAreaInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "quest/runtime/AreaDataManager.h"

// The record's Error code is not looked at here, and a list missing from the reply still replaces
// the one set before.
void ApplyMastAreaInfo(const GetMastAreaInfoResponse& r) {
    using master_apply::Checked;
    AreaDataManager* manager = AreaDataManager::Instance();
    manager->SetAreaMasterInfoList(Checked("areaMasterInfoList", r.areaMasterInfoList));
    manager->SetAreaQuestMasterInfoList(Checked("areaQuestMasterInfoList", r.areaQuestMasterInfoList));
    manager->SetAreaUnlockConditionMasterInfoList(
        Checked("areaUnlockConditionMasterInfoList", r.areaUnlockConditionMasterInfoList));
    manager->SetAreaWorldMasterInfoList(Checked("areaWorldMasterInfoList", r.areaWorldMasterInfoList));
    manager->SetWorldUnlockConditionMasterInfoList(
        Checked("worldUnlockConditionMasterInfoList", r.worldUnlockConditionMasterInfoList));
}

bool SetMastAreaInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastAreaInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastAreaInfo: " + response.Error());
        return false;
    }
    ApplyMastAreaInfo(*response);
    return true;
}
