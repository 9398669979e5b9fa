#pragma once

#include "social/MissionTransactionRecords.h"

class PlayerInfo;

// What the missions' answers change in the record, for the client's record and the devserver's
// alike.
namespace mission_record {

// A collected reward: the mission is marked received and the answer's progress taken.
void ApplyAchieveMission(PlayerInfo& player, int missionID,
                         const AchieveMissionTransaction::Response& response);

}  // namespace mission_record
