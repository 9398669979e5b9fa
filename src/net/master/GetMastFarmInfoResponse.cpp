/*
 * Takes the farm master reply from text to FarmDataManager in two stages, so the apply stage can
 * also be called with a record mapped elsewhere.
 */
#include "net/master/GetMastFarmInfoResponse.h"

#include "farm/FarmDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastFarmInfo(const GetMastFarmInfoResponse& r) {
    using master_apply::Checked;
    FarmDataManager* manager = FarmDataManager::Instance();
    manager->SetFarmMasterInfoList(Checked("farmMasterInfoList", r.farmMasterInfoList));
    manager->SetFarmRankMasterInfoList(Checked("farmRankMasterInfoList", r.farmRankMasterInfoList));
    manager->SetFarmSizeMasterInfoList(Checked("farmSizeMasterInfoList", r.farmSizeMasterInfoList));
}

bool SetMastFarmInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastFarmInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastFarmInfo: " + response.Error());
        return false;
    }
    // Reached only with a mapped record; an absent list in it still counts as success, so the
    // result stays true.
    ApplyMastFarmInfo(*response);
    return true;
}
