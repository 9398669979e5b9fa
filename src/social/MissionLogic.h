#pragma once

#include <memory>

#include "social/PlayerMissionInfo.h"

class PlayerInfo;

// The mission-record rules that the monster and player rules use.
class MissionLogic {
public:
    // The player's first progress record of the target, or none.
    static std::shared_ptr<PlayerMissionProgressInfo> GetPlayerMissionProgressInfo(
        const PlayerInfo& playerInfo, int missionTargetID);
    // A new record at progress 0, in no list.
    static std::shared_ptr<PlayerMissionProgressInfo> CreatePlayerMissionProgressInfo(int userID,
                                                                                      int missionTargetID);
    // Appends a record of a new target (the list stays sorted by target), or copies the progress
    // into the record of the target already listed.
    static void SetPlayerMissionTargetInfo(PlayerInfo& playerInfo,
                                           const std::shared_ptr<PlayerMissionProgressInfo>& info);
    // The player's first record of the mission, or none.
    static std::shared_ptr<PlayerMissionInfo> GetPlayerMissionInfo(const PlayerInfo& playerInfo,
                                                                   int missionID);
};
