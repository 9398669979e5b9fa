#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "data/TutorialDataMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastTutorialInfo.php".
struct GetMastTutorialInfoResponse : BaseResponse {
    MasterList<TutorialDataMasterInfo> tutorialDataMasterInfoList;

    FIELDS_BASE(BaseResponse, tutorialDataMasterInfoList)
};

// Hands the list to TutorialDataManager::SetMasterInfoList (making the manager when there is
// none); an absent member is logged as "<key> is null." and set as absent.
void ApplyMastTutorialInfo(const GetMastTutorialInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastTutorialInfo(std::string_view json);
