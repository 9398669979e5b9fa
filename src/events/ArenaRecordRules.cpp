/*
 * Writes arena replies into the player's record. A start reply changes the BP and then goes
 * through ApplyBattleState, while an opponent reply replaces the event's record, the opponent and
 * the monster list together.
 */
#include "events/ArenaRecordRules.h"

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"

namespace arena_record {

void ApplyOpponent(PlayerInfo& player, const ArenaOpponentReply& response) {
    PlayerLogic::SetPlayerArenaEventInfo(player, response.playerArenaEventInfo);
    player.opponentInfo(response.opponentInfo);
    // A reply without a list stores an empty one, so the previous opponent's monsters do not stay
    // beside the new opponent.
    player.opponentMonsterList =
        response.opponentMonsterInfoList.value_or(RecordList<ArenaEventOpponentMonsterInfo>{});
}

void ApplyBattleState(PlayerInfo& player, int arenaEventID, eArenaBattlePlayerState state,
                      int chainBattleCount) {
    if (auto info = PlayerLogic::GetPlayerArenaEventInfo(player, arenaEventID)) {
        info->arenaBattleState = state;
        info->chainBattleCount = chainBattleCount;
    }
}

void ApplyStart(PlayerInfo& player, int arenaEventID, const ArenaBattleStartReply& response) {
    player.bp = response.bp;
    ApplyBattleState(player, arenaEventID, response.arenaBattleState, response.chainBattleCount);
}

}  // namespace arena_record
