#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "social/EventMasterInfo.h"

// Reply of "Game/Version/GetMastEventInfo.php": the timed event masters.
struct GetMastEventInfoResponse : BaseResponse {
    MasterList<EventMasterInfo> eventMasterInfoList;
    MasterList<BonusEventMasterInfo> bonusEventMasterInfoList;
    MasterList<EventLimitedMonsterMasterInfo> eventLimitedMonsterMasterInfoList;

    FIELDS_BASE(BaseResponse, eventMasterInfoList, bonusEventMasterInfoList,
                eventLimitedMonsterMasterInfoList)
};

// Hands every member to EventDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastEventInfo(const GetMastEventInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastEventInfo(std::string_view json);
