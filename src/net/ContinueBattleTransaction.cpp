#include "net/ContinueBattleTransaction.h"

#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"

void ContinueBattleTransaction::Start(const BaseResponseDelegate& responseDelegate) {
    std::shared_ptr<PlayerInfo> player = PlayerDataStoreAccessor::LoadPlayerInfo();
    if (!player) {
        if (responseDelegate) responseDelegate(BaseResponse(eNetworkError::UUID));
        return;
    }
    player->AddRM(-ContinueStoneNum);
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    if (responseDelegate) responseDelegate(BaseResponse{});
}
