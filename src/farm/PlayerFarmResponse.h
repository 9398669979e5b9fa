#pragma once

#include <functional>

#include "data/RecordList.h"
#include "farm/PlayerFarmInfo.h"
#include "net/BaseResponse.h"

// Another player's farms (or the player's own) with their plants.
struct PlayerFarmResponse : BaseResponse {
    RecordList<PlayerFarmInfo> playerFarmInfoList;
    RecordList<PlayerFarmPlantInfo> playerFarmPlantInfoList;

    FIELDS_BASE(BaseResponse, playerFarmInfoList, playerFarmPlantInfoList)
};

using GetPlayerFarmInfoDelegate = std::function<void(const PlayerFarmResponse&)>;
