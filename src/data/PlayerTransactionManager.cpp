/*
 * Sends player requests through the current transaction object and brings the local record in line
 * with the answers. A request logs its name, then passes its arguments on with a reply wrapper
 * that holds a handler and the caller's delegate. Handlers that change the record find it when the
 * reply arrives, change it through player_record or replace it whole, and then call
 * StoreIfOffline. Farm and name requests leave the record alone, and SavePlayerInfo writes it out
 * without a request.
 */
#include "data/PlayerTransactionManager.h"

#include "data/OfflineRecord.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRecordRules.h"
#include "net/LocalPlayerTransaction.h"
#include "net/ServerPlayerTransaction.h"

namespace {

// Called inside the handlers, not when a request is sent, so a reply changes the record that is
// current by then, even if MakeCharacter has replaced it meanwhile. It can be null, which callers
// must test before use.
const std::shared_ptr<PlayerInfo>& CurrentPlayer() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

}  // namespace

std::unique_ptr<IPlayerTransactable> PlayerTransactionManager::MakeServer() {
    return std::make_unique<ServerPlayerTransaction>();
}

std::unique_ptr<IPlayerTransactable> PlayerTransactionManager::MakeLocal() {
    return std::make_unique<LocalPlayerTransaction>();
}

void PlayerTransactionManager::MakeCharacter(MakeCharacterResponseDelegate responseDelegate) {
    LogCall("MakeCharacter");
    transaction->MakeCharacter(transaction::Reply<MakeCharacterResponse>(
        "MakeCharacter",
        [](MakeCharacterResponse& response) {
            if (response.result != 0) return;
            // False leaves the quest reward ids, quest rates and raid battle ids at the defaults
            // of a new PlayerInfo. A reply without playerInfo gives null, and the current record
            // then stays.
            std::shared_ptr<PlayerInfo> player = player_reply::BuildPlayerInfo(response, false);
            if (!player) return;
            PlayerDataManager::Instance()->SetPlayerInfo(player);
            // StoreIfOffline takes no argument, so the new record has to be set before it runs.
            offline_record::StoreIfOffline();
        },
        std::move(responseDelegate)));
}

void PlayerTransactionManager::SetPartyInfo(int partyIndex, RecordList<PlayerPartyInfo> partyInfoList,
                                            int supportPlayerMonsterID,
                                            BaseResponseDelegate responseDelegate) {
    LogCall("SetPartyInfo");
    // The list is needed for the request now and for the handler later, so both use one shared
    // copy. Moving it straight into the handler could empty it before the request reads it, as the
    // order of argument evaluation is not fixed. The list holds pointers: a party record edited
    // before the reply arrives is stored with that edit.
    auto sent = std::make_shared<RecordList<PlayerPartyInfo>>(std::move(partyInfoList));
    transaction->SetPartyInfo(partyIndex, *sent, supportPlayerMonsterID,
                              transaction::Reply<BaseResponse>(
                                  "SetPartyInfo",
                                  [=](BaseResponse&) {
                                      const auto& player = CurrentPlayer();
                                      if (!player) return;
                                      player_record::ApplySetPartyInfo(*player, partyIndex, *sent,
                                                                       supportPlayerMonsterID);
                                      offline_record::StoreIfOffline();
                                  },
                                  std::move(responseDelegate)));
}

void PlayerTransactionManager::SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                                                 RecordList<PlayerArenaPartyInfo> arenaPartyList,
                                                 SetArenaPartyInfoDelegate responseDelegate) {
    LogCall("SetArenaPartyInfo");
    // Shared between request and handler for the same reason as in SetPartyInfo.
    auto sent = std::make_shared<RecordList<PlayerArenaPartyInfo>>(std::move(arenaPartyList));
    transaction->SetArenaPartyInfo(arenaEventID, arenaPartyIndex, *sent,
                                   transaction::Reply<SetArenaPartyInfoResponse>(
                                       "SetArenaPartyInfo",
                                       [=](SetArenaPartyInfoResponse& response) {
                                           // ApplySetArenaPartyInfo makes the same test, but
                                           // returning here also skips the offline store when
                                           // nothing has changed.
                                           if (response.result != SetArenaPartyInfoResponse::eResult::Success)
                                               return;
                                           const auto& player = CurrentPlayer();
                                           if (!player) return;
                                           player_record::ApplySetArenaPartyInfo(*player, arenaPartyIndex,
                                                                                 *sent, response);
                                           offline_record::StoreIfOffline();
                                       },
                                       std::move(responseDelegate)));
}

void PlayerTransactionManager::SellItem(int itemID, int num, BaseResponseDelegate responseDelegate) {
    LogCall("SellItem");
    // The reply's content is not read: the record is changed by the itemID and num of the request,
    // captured by value because this call may have returned by then.
    transaction->SellItem(itemID, num,
                          transaction::Reply<BaseResponse>(
                              "SellItem",
                              [=](BaseResponse&) {
                                  const auto& player = CurrentPlayer();
                                  if (!player) return;
                                  player_record::ApplySellItem(*player, itemID, num);
                                  offline_record::StoreIfOffline();
                              },
                              std::move(responseDelegate)));
}

void PlayerTransactionManager::UseBonusTicket(int itemID, UseBonusTicketResponse::Delegate responseDelegate) {
    LogCall("UseBonusTicket");
    transaction->UseBonusTicket(itemID,
                                transaction::Reply<UseBonusTicketResponse>(
                                    "UseBonusTicket",
                                    [=](UseBonusTicketResponse& response) {
                                        // With InEffect no ticket is taken off and nothing is
                                        // stored.
                                        if (response.result != UseBonusTicketResponse::eResult::Success)
                                            return;
                                        const auto& player = CurrentPlayer();
                                        if (!player) return;
                                        player_record::ApplyUseBonusTicket(*player, itemID, response);
                                        offline_record::StoreIfOffline();
                                    },
                                    std::move(responseDelegate)));
}

void PlayerTransactionManager::GetPlayerFarmInfo(int userID, GetPlayerFarmInfoDelegate responseDelegate) {
    LogCall("GetPlayerFarmInfo");
    transaction->GetPlayerFarmInfo(userID, transaction::Reply<PlayerFarmResponse>(
                                               "GetPlayerFarmInfo",
                                               [](PlayerFarmResponse& response) {
                                                   // The handler takes the reply by non-const reference
                                                   // because its farms are altered in place: the flat
                                                   // plant list is split among them by farmID.
                                                   player_reply::AttachFarmPlants(
                                                       response.playerFarmInfoList,
                                                       response.playerFarmPlantInfoList);
                                               },
                                               std::move(responseDelegate)));
}

void PlayerTransactionManager::GetPlayerName(int userID, GetPlayerNameInfoDelegate responseDelegate) {
    LogCall("GetPlayerName");
    // There is no handler, as a name changes nothing in the record.
    transaction->GetName(userID, transaction::Reply<PlayerNameResponse>("GetPlayerName", nullptr,
                                                                        std::move(responseDelegate)));
}

void PlayerTransactionManager::SavePlayerInfo() {
    // Without a current record nothing is written.
    if (const auto& player = CurrentPlayer()) PlayerDataStoreAccessor::SavePlayerInfo(*player);
}
