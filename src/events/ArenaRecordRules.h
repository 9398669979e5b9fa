#pragma once

#include "events/ArenaTransactionRecords.h"

class PlayerInfo;

// What the arena's answers change in the record, for the client's record and the devserver's alike.
namespace arena_record {

// The event's record and the opponent are replaced as received, none included.
void ApplyOpponent(PlayerInfo& player, const ArenaOpponentReply& response);
// The battle state goes into the event's record only when the player has one.
void ApplyBattleState(PlayerInfo& player, int arenaEventID, eArenaBattlePlayerState state,
                      int chainBattleCount);
// Applied whatever the result: a refused start still tells the BP the server holds.
void ApplyStart(PlayerInfo& player, int arenaEventID, const ArenaBattleStartReply& response);

}  // namespace arena_record
