#pragma once

#include "engine/data/Fields.h"

// The player's progress on one mission target.
struct PlayerMissionProgressInfo {
    int userID = 0;
    int missionTargetID = 0;
    int progress = 0;

    FIELDS(userID, missionTargetID, progress)
};

// One mission of the player and whether its reward has been taken.
struct PlayerMissionInfo {
    int userID = 0;
    int missionID = 0;
    bool isRewardReceived = false;

    FIELDS(userID, missionID, isRewardReceived)
};
