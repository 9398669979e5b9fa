#pragma once

#include "events/PlayerRaidBossBattleInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"

class PlayerInfo;

// What a quest's answers change in the player's record, for whoever holds one: the client applies
// them to its record, the devserver to the record it stores, so both end alike. The device's own
// state (notifications, the running quest's temporary record) stays with the caller.
namespace quest_record {

// The experience one party member gains from a won battle: the battle's experience raised by the
// skill-boost bonus and the member's rate (percent), at least 1, then scaled by the quest's rate.
// Worked in 64 bits and held within int, so large masters cannot overflow.
int CalcExpGain(int battleExp, int skillBoostExpBonus, int rate, float questMonsterExpRate);

// BP whatever the result; a Success also sets the run up in the record. The supporter and the
// random lists are the device's record of the run (the devserver keeps its own).
void ApplyQuestStart(PlayerInfo& player, const StartQuestRequest& request,
                     const StartQuestResponse& response);

// Ends the run and takes the answer's figures, items, monsters, quest counts and farm. A rank
// that rises refills BP; answers whether it did.
bool ApplyQuestFinish(PlayerInfo& player, const FinishQuestRequest& request,
                      const FinishQuestResponse& response);

// The raid boss met during a quest becomes the player's own battle. Answers the player's entry in
// it: the quest's battle was the first sortie, with no damage yet.
PlayerRaidBossBattleEntryInfo ApplyRaidBossEncounter(PlayerInfo& player, int playerRaidBossID);

}  // namespace quest_record
