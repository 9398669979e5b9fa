/*
 * Maps the home master reply and passes its single list, the function unlock conditions, to
 * HomeDataManager.
 */
#include "net/master/GetMastHomeInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "home/HomeDataManager.h"
#include "net/master/MasterSetApply.h"

void ApplyMastHomeInfo(const GetMastHomeInfoResponse& r) {
    using master_apply::Checked;
    HomeDataManager* manager = HomeDataManager::Instance();
    manager->SetFunctionUnlockConditionMasterInfoList(
        Checked("functionUnlockConditionMasterInfoList", r.functionUnlockConditionMasterInfoList));
}

bool SetMastHomeInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastHomeInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastHomeInfo: " + response.Error());
        // Leaves before the manager is fetched, so its setter is not called for a reply that fails
        // to map.
        return false;
    }
    ApplyMastHomeInfo(*response);
    return true;
}
