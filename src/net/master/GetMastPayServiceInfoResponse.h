#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "data/PayServiceMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastPayServiceInfo.php".
struct GetMastPayServiceInfoResponse : BaseResponse {
    MasterList<PayServiceMasterInfo> payServiceMasterInfoList;

    FIELDS_BASE(BaseResponse, payServiceMasterInfoList)
};

// Hands the list to PayServiceDataManager; an absent member is logged as "<key> is null." and set
// as absent.
void ApplyMastPayServiceInfo(const GetMastPayServiceInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastPayServiceInfo(std::string_view json);
