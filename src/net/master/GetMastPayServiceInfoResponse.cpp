/*
 * Maps the pay service reply and sets its one list on PayServiceDataManager; a reply without that
 * list still reaches the setter and reports true.
 */
#include "net/master/GetMastPayServiceInfoResponse.h"

#include "data/PayServiceDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastPayServiceInfo(const GetMastPayServiceInfoResponse& r) {
    PayServiceDataManager::Instance()->SetPayServiceMasterInfoList(
        master_apply::Checked("payServiceMasterInfoList", r.payServiceMasterInfoList));
}

bool SetMastPayServiceInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastPayServiceInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastPayServiceInfo: " + response.Error());
        // Returning here leaves the manager's setter uncalled.
        return false;
    }
    ApplyMastPayServiceInfo(*response);
    return true;
}
