/*
 * Writes a collected mission reward into the player's data: first the received mark, then the
 * progress from the answer.
 */
#include "social/MissionRecordRules.h"

#include "data/MonsterRequestRules.h"
#include "data/PlayerInfo.h"
#include "social/MissionLogic.h"

namespace mission_record {

void ApplyAchieveMission(PlayerInfo& player, int missionID,
                         const AchieveMissionTransaction::Response& response) {
    auto record = MissionLogic::CreatePlayerMissionInfo(player.userID, missionID);
    // Set before the record is handed over, because for a mission already listed
    // SetPlayerMissionInfo copies this value.
    record->isRewardReceived = true;
    MissionLogic::SetPlayerMissionInfo(player, record);
    monster_request::ApplyMissionProgress(player, response.updatedMissionProgressDataList);
}

}  // namespace mission_record
