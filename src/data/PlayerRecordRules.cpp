/*
 * Writes the outcome of an answered player request into the record it is given. It sends and saves
 * nothing and tests for no missing record, so the caller must have one in hand. The two functions
 * that take a typed reply change nothing unless its result is Success. Lists are copied as
 * pointers, so their entries stay shared with the caller's list.
 */
#include "data/PlayerRecordRules.h"

#include <algorithm>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"

namespace player_record {

void ApplySetPartyInfo(PlayerInfo& player, int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                       int supportPlayerMonsterID) {
    player.partyIndex = partyIndex;
    player.partyList = partyInfoList;
    player.supportPlayerMonsterID = supportPlayerMonsterID;
}

void ApplySetArenaPartyInfo(PlayerInfo& player, int arenaPartyIndex,
                            const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                            const SetArenaPartyInfoResponse& response) {
    // A party the server refused (the event has closed) is not the player's party.
    if (response.result != SetArenaPartyInfoResponse::eResult::Success) return;
    player.arenaPartyIndex = arenaPartyIndex;
    player.arenaPartyList = arenaPartyList;
}

void ApplySellItem(PlayerInfo& player, int itemID, int num) {
    PlayerLogic::SellItem(player, itemID, num);
}

void ApplyUseBonusTicket(PlayerInfo& player, int itemID, const UseBonusTicketResponse& response) {
    if (response.result != UseBonusTicketResponse::eResult::Success) return;
    // A count of 3 becomes 2 and 0 stays 0; if the item has no entry, the ticket in effect is
    // still recorded.
    if (auto item = PlayerLogic::GetPlayerItemInfo(player, itemID)) item->num = std::max(item->num - 1, 0);
    if (response.playerBonusTicketInfoInEffect)
        PlayerLogic::SetPlayerBonusTicketInfo(player, response.playerBonusTicketInfoInEffect);
}

}  // namespace player_record
