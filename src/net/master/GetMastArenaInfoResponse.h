#pragma once

#include <memory>
#include <string_view>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "net/BaseResponse.h"

// Reply of "Game/Version/GetMastArenaInfo.php": the arena common record and the arena masters.
struct GetMastArenaInfoResponse : BaseResponse {
    std::shared_ptr<ArenaCommonMasterInfo> arenaCommonMasterInfo;
    MasterList<ArenaMasterInfo> arenaMasterInfoList;
    MasterList<ArenaEventMasterInfo> arenaEventMasterInfoList;
    MasterList<ArenaEventMonsterBonusMasterInfo> arenaEventMonsterBonusMasterInfoList;

    FIELDS_BASE(BaseResponse, arenaCommonMasterInfo, arenaMasterInfoList, arenaEventMasterInfoList,
                arenaEventMonsterBonusMasterInfoList)
};

// Hands every member to ArenaDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastArenaInfo(const GetMastArenaInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastArenaInfo(std::string_view json);
