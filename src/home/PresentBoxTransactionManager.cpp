/*
 * Sends present box requests through the current transaction object and stores what comes back.
 * Each request wraps its reply so that one step updates local data and the caller's delegate is
 * passed along with it. Listing replaces the stored box; receiving also applies the changes to the
 * player.
 */
#include "home/PresentBoxTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "home/HomeRecordRules.h"
#include "home/PresentBoxDataManager.h"
#include "net/LocalPresentBoxTransaction.h"
#include "net/ServerPresentBoxTransaction.h"

namespace {

void ReceiveIntoRecord(const ReceivePresentTransaction::Response& response) {
    // The box is replaced before the player check, so it is current even when no player record is
    // loaded; the player's changes are then skipped.
    PresentBoxDataManager::Instance()->SetPresentBoxInfoList(response.presentBoxInfoList);
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    home_record::ApplyReceivePresent(*player, response);
    // Stored again so the new monsters get their masters.
    PlayerDataManager::Instance()->SetPlayerInfo(player);
}

}  // namespace

std::unique_ptr<IPresentBoxTransactable> PresentBoxTransactionManager::MakeServer() {
    return std::make_unique<ServerPresentBoxTransaction>();
}

std::unique_ptr<IPresentBoxTransactable> PresentBoxTransactionManager::MakeLocal() {
    return std::make_unique<LocalPresentBoxTransaction>();
}

void PresentBoxTransactionManager::GetPresentBoxInfo(
    GetPresentBoxInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetPresentBoxInfo");
    transaction->GetPresentBoxInfo(transaction::Reply<GetPresentBoxInfoTransaction::Response>(
        "GetPresentBoxInfo",
        [](auto& response) {
            // The list is copied out of the response, not moved, so the response still holds it
            // for the caller's delegate.
            PresentBoxDataManager::Instance()->SetPresentBoxInfoList(response.presentBoxInfoList);
        },
        std::move(responseDelegate)));
}

void PresentBoxTransactionManager::ReceivePresent(
    const std::vector<int>& presentIDList, ReceivePresentTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReceivePresent");
    transaction->ReceivePresent(presentIDList,
                                transaction::Reply<ReceivePresentTransaction::Response>(
                                    "ReceivePresent", [](auto& response) { ReceiveIntoRecord(response); },
                                    std::move(responseDelegate)));
}
