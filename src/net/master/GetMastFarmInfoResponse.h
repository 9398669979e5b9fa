#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "farm/FarmMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastFarmInfo.php": the farm, farm rank and farm size masters.
struct GetMastFarmInfoResponse : BaseResponse {
    MasterList<FarmMasterInfo> farmMasterInfoList;
    MasterList<FarmRankMasterInfo> farmRankMasterInfoList;
    MasterList<FarmSizeMasterInfo> farmSizeMasterInfoList;

    FIELDS_BASE(BaseResponse, farmMasterInfoList, farmRankMasterInfoList, farmSizeMasterInfoList)
};

// Hands every member to FarmDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastFarmInfo(const GetMastFarmInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastFarmInfo(std::string_view json);
