#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "quest/runtime/AreaMasterInfo.h"

// Reply of "Game/Version/GetMastAreaInfo.php": the world, area and unlock condition masters.
struct GetMastAreaInfoResponse : BaseResponse {
    MasterList<AreaMasterInfo> areaMasterInfoList;
    MasterList<AreaQuestMasterInfo> areaQuestMasterInfoList;
    MasterList<AreaUnlockConditionMasterInfo> areaUnlockConditionMasterInfoList;
    MasterList<AreaWorldMasterInfo> areaWorldMasterInfoList;
    MasterList<WorldUnlockConditionMasterInfo> worldUnlockConditionMasterInfoList;

    FIELDS_BASE(BaseResponse, areaMasterInfoList, areaQuestMasterInfoList, areaUnlockConditionMasterInfoList,
                areaWorldMasterInfoList, worldUnlockConditionMasterInfoList)
};

// Hands every member to AreaDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastAreaInfo(const GetMastAreaInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastAreaInfo(std::string_view json);
