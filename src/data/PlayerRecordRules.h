#pragma once

#include "data/PlayerTransactionResponses.h"
#include "events/SetArenaPartyInfoResponse.h"

class PlayerInfo;

// What the player requests' answers change in the record, for the client's record and the
// devserver's alike.
namespace player_record {

// On success the record holds the very list sent.
void ApplySetPartyInfo(PlayerInfo& player, int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                       int supportPlayerMonsterID);
// The arena parties are replaced only when the server took them.
void ApplySetArenaPartyInfo(PlayerInfo& player, int arenaPartyIndex,
                            const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                            const SetArenaPartyInfoResponse& response);
void ApplySellItem(PlayerInfo& player, int itemID, int num);
// A ticket used: one fewer held, the ticket in effect recorded.
void ApplyUseBonusTicket(PlayerInfo& player, int itemID, const UseBonusTicketResponse& response);

}  // namespace player_record
