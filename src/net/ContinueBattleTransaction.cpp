/*
 * Charges the stored player record for continuing a battle and reports the outcome through the
 * callback before Start returns. Nothing is saved unless the record exists and covers the price.
 */
#include "net/ContinueBattleTransaction.h"

#include "data/PayServiceLogic.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"

// Clamped at zero, so a negative price can never turn Pay into a credit.
int ContinueBattleTransaction::Price() {
    const int price = PayServiceLogic::GetContinuePrice();
    return price > 0 ? price : 0;
}

// Does not check the balance itself; Start compares it with the price first.
void ContinueBattleTransaction::Pay(PlayerInfo& player) {
    const int price = Price();
    if (price > 0) player.AddRM(-price);
}

void ContinueBattleTransaction::Start(const BaseResponseDelegate& responseDelegate) {
    std::shared_ptr<PlayerInfo> player = PlayerDataStoreAccessor::LoadPlayerInfo();
    if (!player) {
        if (responseDelegate) responseDelegate(BaseResponse(eNetworkError::UUID));
        return;
    }
    const int price = Price();
    if (player->rm < price) {
        if (responseDelegate) responseDelegate(BaseResponse(static_cast<eNetworkError>(StoneNotEnoughCode)));
        return;
    }
    Pay(*player);
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    if (responseDelegate) responseDelegate(BaseResponse{});
}
