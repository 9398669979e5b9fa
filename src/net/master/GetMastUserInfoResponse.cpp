/*
 * Passes the secret question list of a reply on to UserDataManager. Mapping comes first and a
 * failure returns early, which is what makes the dereference passed to ApplyMastUserInfo valid.
 */
#include "net/master/GetMastUserInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "title/UserDataManager.h"

void ApplyMastUserInfo(const GetMastUserInfoResponse& r) {
    using master_apply::Checked;
    UserDataManager* manager = UserDataManager::Instance();
    manager->SetSecretQuestionMasterInfoList(
        Checked("secretQuestionMasterInfoList", r.secretQuestionMasterInfoList));
}

bool SetMastUserInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastUserInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastUserInfo: " + response.Error());
        return false;
    }
    ApplyMastUserInfo(*response);
    return true;
}
