/*
 * Applies a draw's response to a player: a result other than Success changes nothing, otherwise
 * the new monsters are added and, for a box draw, the item list is updated as well.
 */
#include "summon/SummonRecordRules.h"

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"

namespace summon_record {

namespace {

void AddMonsters(PlayerInfo& player, const RecordList<PlayerMonsterInfo>& monsters) {
    for (const auto& monster : monsters) {
        // Empty entries are skipped, and the rest get their masters before the player receives
        // them.
        if (!monster) continue;
        monster->ResetMasterInfo();
        player.AddMonsterInfo(monster);
    }
}

}  // namespace

void ApplySummon(PlayerInfo& player, const SummonResponse& response) {
    if (response.result != static_cast<int>(SummonResponse::eResult::Success)) return;
    AddMonsters(player, response.addPlayerMonsterInfoList);
}

void ApplyDrawBoxSummon(PlayerInfo& player, const DrawBoxSummonResponse& response) {
    if (response.result != static_cast<int>(DrawBoxSummonResponse::eResult::Success)) return;
    AddMonsters(player, response.addPlayerMonsterInfoList);
    PlayerLogic::SetUpdatedPlayerItemInfoList(player, response.updatedPlayerItemInfoList);
}

}  // namespace summon_record
