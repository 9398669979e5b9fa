/*
 * Abstract interface for player requests about the character, parties, items, farm and name. No
 * method returns a value, so results have to come back through the response delegate.
 */
#pragma once

#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "events/ArenaPlayerInfo.h"
#include "net/BaseResponse.h"

// The player requests, in slot order.
class IPlayerTransactable : public ITransactable {
public:
    virtual void MakeCharacter(TransactionResponseDelegate responseDelegate) = 0;
    // The list is passed by reference, so an implementation that works on it after returning must
    // keep its own hold on the data.
    virtual void SetPartyInfo(int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                              int supportPlayerMonsterID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                                   const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                                   TransactionResponseDelegate responseDelegate) = 0;
    virtual void SellItem(int itemID, int itemNum, TransactionResponseDelegate responseDelegate) = 0;
    virtual void UseBonusTicket(int itemID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetPlayerFarmInfo(int userID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetName(int userID, TransactionResponseDelegate responseDelegate) = 0;
};
