/*
 * Sends the player requests to the game server behind the IPlayerTransactable interface.
 */
#pragma once

#include "data/IPlayerTransactable.h"

// The player requests as form POSTs under "Game/Player/".
class ServerPlayerTransaction : public IPlayerTransactable {
public:
    // Sends the name and look of the current record.
    void MakeCharacter(TransactionResponseDelegate responseDelegate) override;
    // The list is sent in full with each call, along with the index and the support monster.
    void SetPartyInfo(int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                      int supportPlayerMonsterID, TransactionResponseDelegate responseDelegate) override;
    // The index counts within the arena parties, apart from the one SetPartyInfo takes.
    void SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                           const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                           TransactionResponseDelegate responseDelegate) override;
    void SellItem(int itemID, int itemNum, TransactionResponseDelegate responseDelegate) override;
    void UseBonusTicket(int itemID, TransactionResponseDelegate responseDelegate) override;
    // Takes the id of the player whose farm is wanted.
    void GetPlayerFarmInfo(int userID, TransactionResponseDelegate responseDelegate) override;
    void GetName(int userID, TransactionResponseDelegate responseDelegate) override;
};
