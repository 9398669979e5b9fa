/*
 * Sends the player load and the player reset through the current transaction and puts the outcome
 * into PlayerDataManager. Both calls have one shape: log the name, then pass the transaction a
 * reply that joins a record update with the caller's delegate.
 */
#include "data/CommonTransactionManager.h"

#include "data/OfflineRecord.h"
#include "data/PlayerDataManager.h"
#include "net/LocalCommonTransaction.h"
#include "net/ServerCommonTransaction.h"

std::unique_ptr<ICommonTransactable> CommonTransactionManager::MakeServer() {
    return std::make_unique<ServerCommonTransaction>();
}

std::unique_ptr<ICommonTransactable> CommonTransactionManager::MakeLocal() {
    return std::make_unique<LocalCommonTransaction>();
}

void CommonTransactionManager::GetPlayerInfo(GetPlayerInfoResponseDelegate responseDelegate) {
    LogCall("GetPlayerInfo");
    transaction->GetPlayerInfo(transaction::Reply<GetPlayerInfoResponse>(
        "GetPlayerInfo",
        [](GetPlayerInfoResponse& response) {
            // A null record from the builder leaves the current one in place.
            if (std::shared_ptr<PlayerInfo> player = player_reply::BuildPlayerInfo(response, true))
                PlayerDataManager::Instance()->SetPlayerInfo(player);
        },
        std::move(responseDelegate)));
}

void CommonTransactionManager::DeletePlayerInfo(BaseResponseDelegate responseDelegate) {
    LogCall("DeletePlayerInfo");
    transaction->DeletePlayerInfo(transaction::Reply<BaseResponse>(
        "DeletePlayerInfo",
        [](BaseResponse&) {
            // The blank record becomes current before the store call, which is given no record
            // itself.
            PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
            offline_record::StoreIfOffline();
        },
        std::move(responseDelegate)));
}
