/*
 * Holds the records exchanged when the player's results in closed events are requested.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "social/eEventPlayerState.h"

// The player's record of one event; a ranking below 1 means no rank.
struct PlayerEventInfo {
    int userID = 0;
    int eventID = 0;
    int eventPoint = 0;
    eEventPlayerState eventState = eEventPlayerState::Playing;
    // The default of 0 reads as no rank, which the record plate shows as dashes.
    int ranking = 0;
    FIELDS(userID, eventID, eventPoint, eventState, ranking)
};

struct GetPlayerClosedEventInfoResponse : BaseResponse {
    // May be absent, so check it before reading; absent is not the same as an empty list.
    std::optional<std::vector<PlayerEventInfo>> playerEventInfoList;
    FIELDS_BASE(BaseResponse, playerEventInfoList)
};
using GetPlayerClosedEventInfoResponseDelegate = std::function<void(const GetPlayerClosedEventInfoResponse&)>;
