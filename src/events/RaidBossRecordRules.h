#pragma once

#include "events/RaidBossTransactionRecords.h"

class PlayerInfo;

// What the raid sorties' answers change in the record, for the client's record and the
// devserver's alike. The sortie's supporter is the device's own record of it.
namespace raid_record {

// BP whatever the result, the battle on a success.
void ApplyStartRaidBossBattle(PlayerInfo& player, int encounterUserID, int playerRaidBossID,
                              const StartRaidBossBattleTransaction::Response& response);
// A resumed sortie that is over leaves the record without a battle.
void ApplyResumeRaidBossBattle(PlayerInfo& player, const ResumeRaidBossBattleTransaction::Response& response);

}  // namespace raid_record
