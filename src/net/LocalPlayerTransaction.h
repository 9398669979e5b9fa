#pragma once

#include "data/IPlayerTransactable.h"

class PlayerInfo;

// The player requests without a server, on the record stored on the device.
class LocalPlayerTransaction : public IPlayerTransactable {
public:
    // Gives the record in memory its starting monsters, parties, items and farms, stores it and
    // answers it.
    void MakeCharacter(TransactionResponseDelegate responseDelegate) override;
    void SetPartyInfo(int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                      int supportPlayerMonsterID, TransactionResponseDelegate responseDelegate) override;
    void SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                           const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                           TransactionResponseDelegate responseDelegate) override;
    void SellItem(int itemID, int itemNum, TransactionResponseDelegate responseDelegate) override;
    // Answers HTTP (91): tickets need the server.
    void UseBonusTicket(int itemID, TransactionResponseDelegate responseDelegate) override;
    // Nothing on the device: an empty farm list, an empty name.
    void GetPlayerFarmInfo(int userID, TransactionResponseDelegate responseDelegate) override;
    void GetName(int userID, TransactionResponseDelegate responseDelegate) override;

    static constexpr int StartingMonsterIDs[4] = {30, 37, 59, 154};

    // The starting data of a new player built on `player`: the smallest avatar parts of its
    // gender, the starting monsters in master order with the parties of them, items, farms, and
    // its rank. A starting monster the masters lack is left out (its party slot stays empty).
    static void BuildStartingPlayer(PlayerInfo& player);
    // Every farm of the farm masters, open, in master order, in place of the record's farms.
    static void GrantStartingFarms(PlayerInfo& player);
};
