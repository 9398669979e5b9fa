#pragma once

#include <memory>

#include "events/PlayerRaidBossBattleInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "server/DevServerState.h"
#include "server/Router.h"

class PlayerInfo;

// The raid boss a quest run meets: drawn at the start of the boss's quest while its event is
// open, kept in the run's state and stored as the player's battle when the finish reports it.
namespace raid_boss {

// Draws from the shared generator: hold LockGenerator().
std::shared_ptr<StartQuestResponse::RaidBossInfo> DrawEncounter(const PlayerInfo& player,
                                                                DevServerState& state, int questID);
void RecordEncounter(PlayerInfo& player, DevServerState& state);
// The sender's battles, met and joined, as the home's main information lists them.
RecordList<PlayerRaidBossBattleInfo> BattleList(Session& session);
// A player's points in each raid event taken part in, the current one last.
std::vector<RaidEventPoints> EventPoints(Session& session, int userID);
// The sender's place in a raid event by points among the stored players; 0 without points.
int EventRanking(Session& session, int eventID, int points);

}  // namespace raid_boss
