#pragma once

#include "engine/data/Fields.h"

// One row of the rank table.
struct PlayerRankMasterInfo {
    int rank = 0;
    // Accumulated rank experience at which this rank begins.
    int rankExp = 0;
    // The player's limits are these plus what was bought in the shop.
    int maxPartyCost = 0;
    int maxFriendNum = 0;

    FIELDS(rank, rankExp, maxPartyCost, maxFriendNum)
};
