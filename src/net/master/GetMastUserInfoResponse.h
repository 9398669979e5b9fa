#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "title/SecretQuestionMasterInfo.h"

// Reply of "Game/Version/GetMastUserInfo.php": the secret questions of account registration.
struct GetMastUserInfoResponse : BaseResponse {
    MasterList<SecretQuestionMasterInfo> secretQuestionMasterInfoList;

    FIELDS_BASE(BaseResponse, secretQuestionMasterInfoList)
};

// Hands every member to UserDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastUserInfo(const GetMastUserInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastUserInfo(std::string_view json);
