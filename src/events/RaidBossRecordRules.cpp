/*
 * Writes the answers to a raid start or resume into the player's record, keeping the two battle
 * IDs together: both are set, both cleared or both left alone.
 */
#include "events/RaidBossRecordRules.h"

#include "data/PlayerInfo.h"

namespace raid_record {

void ApplyStartRaidBossBattle(PlayerInfo& player, int encounterUserID, int playerRaidBossID,
                              const StartRaidBossBattleTransaction::Response& response) {
    player.bp = response.bp;
    // With bp 3 and a refused start, the record's BP becomes 3 while both battle IDs keep their
    // values.
    if (response.result != StartRaidBossBattleTransaction::Response::eResult::Success) return;
    player.raidBossBattleUserID = encounterUserID;
    player.raidBossBattlePlayerRaidBossID = playerRaidBossID;
}

void ApplyResumeRaidBossBattle(PlayerInfo& player,
                               const ResumeRaidBossBattleTransaction::Response& response) {
    if (response.result == ResumeRaidBossBattleTransaction::Response::eResult::Success) return;
    player.raidBossBattleUserID = 0;
    player.raidBossBattlePlayerRaidBossID = 0;
}

}  // namespace raid_record
