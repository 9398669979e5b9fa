#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "social/MissionMasterInfo.h"

// Reply of "Game/Version/GetMastMissionInfo.php": the mission and mission target masters.
struct GetMastMissionInfoResponse : BaseResponse {
    MasterList<MissionTargetMasterInfo> missionTargetMasterInfoList;
    MasterList<MissionTargetRangeGuideMasterInfo> missionTargetRangeGuideMasterInfoList;
    MasterList<MissionTargetValueGuideMasterInfo> missionTargetValueGuideMasterInfoList;
    MasterList<MissionMasterInfo> missionMasterInfoList;
    MasterList<MissionUnlockConditionMasterInfo> missionUnlockConditionMasterInfoList;

    FIELDS_BASE(BaseResponse, missionTargetMasterInfoList, missionTargetRangeGuideMasterInfoList,
                missionTargetValueGuideMasterInfoList, missionMasterInfoList,
                missionUnlockConditionMasterInfoList)
};

// Hands every member to MissionDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastMissionInfo(const GetMastMissionInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastMissionInfo(std::string_view json);
