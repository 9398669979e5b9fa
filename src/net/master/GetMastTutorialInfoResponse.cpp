/*
 * Loads the tutorial master list into TutorialDataManager. The manager is reached only after the
 * reply has been mapped, so a bad reply ends at the warning and leaves the manager untouched.
 */
#include "net/master/GetMastTutorialInfoResponse.h"

#include "data/TutorialDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastTutorialInfo(const GetMastTutorialInfoResponse& r) {
    TutorialDataManager::Instance()->SetMasterInfoList(
        master_apply::Checked("tutorialDataMasterInfoList", r.tutorialDataMasterInfoList));
}

bool SetMastTutorialInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastTutorialInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastTutorialInfo: " + response.Error());
        return false;
    }
    ApplyMastTutorialInfo(*response);
    return true;
}
