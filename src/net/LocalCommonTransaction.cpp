/*
 * Answers the player load and the delete from the record store, each as JSON text given to the
 * delegate. A null delegate skips only the answer; the store is still written.
 */
#include "net/LocalCommonTransaction.h"

#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerTransactionResponses.h"
#include "frame/JsonWrapper.h"

void LocalCommonTransaction::GetPlayerInfo(TransactionResponseDelegate responseDelegate) {
    std::shared_ptr<PlayerInfo> player = PlayerDataStoreAccessor::LoadPlayerInfo();
    if (!player) {
        player = std::make_shared<PlayerInfo>();
        // Saved before the answer, so a later load finds this record instead of making another.
        PlayerDataStoreAccessor::SavePlayerInfo(*player);
    }
    GetPlayerInfoResponse response;
    player_reply::FillFromPlayerInfo(response, player);
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(response));
}

void LocalCommonTransaction::DeletePlayerInfo(TransactionResponseDelegate responseDelegate) {
    PlayerDataStoreAccessor::SavePlayerInfo(PlayerInfo{});
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(BaseResponse{}));
}
