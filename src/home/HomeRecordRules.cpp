/*
 * Copies the values a server answer carries into the player record, overwriting totals rather than
 * adding to them.
 */
#include "home/HomeRecordRules.h"

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"

namespace home_record {

void ApplyRecoverPlayerBP(PlayerInfo& player, const RecoverPlayerBPTransaction::Response& response) {
    player.bp = response.bp;
    player.rm = response.rm;
}

// Currencies are replaced directly, while items and monsters go through PlayerLogic, which takes
// just the updated entries.
void ApplyReceivePresent(PlayerInfo& player, const ReceivePresentTransaction::Response& response) {
    player.gm = response.gm;
    player.rm = response.rm;
    player.ring = response.ring;
    PlayerLogic::SetUpdatedPlayerItemInfoList(player, response.updatedPlayerItemInfoList);
    PlayerLogic::SetUpdatedPlayerMonsterInfoList(player, response.updatedPlayerMonsterInfoList);
}

}  // namespace home_record
