#pragma once

#include <memory>
#include <vector>

#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"

// What a finished quest gives the party on the server: the experience of its battles, the buddy
// experience of the result's feedings and the manure the fed monsters drop. The client applies
// the monsters the finish answer lists, so these rules decide what both sides hold.
namespace quest_grants {

// One battle of a run, in the order fought.
struct FoughtBattle {
    int number = 0;        // 1-based over all battles of the run
    int enemyPartyID = 0;  // 0 when the run does not know the battle
    bool skillBoost = false;
};

// The battles of a finish request in battle order: symbol and event battles at their recorded
// numbers, random battles filling the other numbers in encounter order from the run's draw.
std::vector<FoughtBattle> FoughtBattles(const FinishQuestRequest& finish,
                                        const std::vector<int>& randomBattleIDs);

// The experience one member earns from one won battle (level of the member at that battle).
// skillBoostCount is the number of earlier battles of the run finished with a skill boost.
int BattleExpGain(int memberLevel, int enemyPartyID, bool skillBoost, int skillBoostCount,
                  float questExpRate);

// Adds each battle's experience to every member, in battle order, levels recomputed by the
// monster rules. Members without masters are left as they are.
void GrantBattleExp(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members,
                    const std::vector<FoughtBattle>& battles, float questExpRate);

// The result's feedings: slot s of every feeding feeds target s (the party's members, then the
// supporter's monster). Members gain buddy experience (their cost recomputed); the supporter's
// monster, another player's, is only read. Answers one manure list per target, in slot order:
// normal manure by the feeds' drop numbers, and one skill manure from a monster whose buddy
// experience rose while at its full cost-down. Draws: hold the generator's lock.
std::vector<std::vector<FinishQuestResponse::DropManureInfo>> Feed(
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& members, const PlayerMonsterInfo* supporterMonster,
    const std::vector<std::vector<int>>& feedings, float buddyExpRate);

}  // namespace quest_grants
