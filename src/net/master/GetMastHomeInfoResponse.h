#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "home/FunctionUnlockConditionMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastHomeInfo.php": the unlock conditions of the home features.
struct GetMastHomeInfoResponse : BaseResponse {
    MasterList<FunctionUnlockConditionMasterInfo> functionUnlockConditionMasterInfoList;

    FIELDS_BASE(BaseResponse, functionUnlockConditionMasterInfoList)
};

// Hands every member to HomeDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastHomeInfo(const GetMastHomeInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastHomeInfo(std::string_view json);
