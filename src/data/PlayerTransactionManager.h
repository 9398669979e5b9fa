#pragma once

#include "data/IPlayerTransactable.h"
#include "data/PlayerTransactionResponses.h"
#include "events/SetArenaPartyInfoResponse.h"
#include "farm/PlayerFarmResponse.h"
#include "net/TransactionPattern.h"

// The player requests: character making, parties, arena parties, item sales, bonus tickets and
// the farms and names of players. Successful replies are mirrored in the current record.
class PlayerTransactionManager : public TransactionManager<PlayerTransactionManager, IPlayerTransactable> {
public:
    static std::unique_ptr<IPlayerTransactable> MakeServer();
    static std::unique_ptr<IPlayerTransactable> MakeLocal();

    // With result 0 the reply becomes the current record; otherwise the record stays as it is.
    void MakeCharacter(MakeCharacterResponseDelegate responseDelegate);
    // On success the record holds the very list sent.
    void SetPartyInfo(int partyIndex, RecordList<PlayerPartyInfo> partyInfoList, int supportPlayerMonsterID,
                      BaseResponseDelegate responseDelegate);
    // The local arena parties are replaced only when the server took them (result Success).
    void SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                           RecordList<PlayerArenaPartyInfo> arenaPartyList,
                           SetArenaPartyInfoDelegate responseDelegate);
    void SellItem(int itemID, int num, BaseResponseDelegate responseDelegate);
    void UseBonusTicket(int itemID, UseBonusTicketResponse::Delegate responseDelegate);
    // The reply's farms get their plants; the current record is not changed.
    void GetPlayerFarmInfo(int userID, GetPlayerFarmInfoDelegate responseDelegate);
    void GetPlayerName(int userID, GetPlayerNameInfoDelegate responseDelegate);

    // Writes the current record to the device's store; no request.
    void SavePlayerInfo();
};
