#include "battle/scene/BattleTransactionManager.h"

#include "data/PayServiceLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "net/ContinueBattleTransaction.h"
#include "net/LocalBattleTransaction.h"
#include "net/ServerBattleTransaction.h"

std::unique_ptr<IBattleTransactable> BattleTransactionManager::MakeServer() {
    return std::make_unique<ServerBattleTransaction>();
}

std::unique_ptr<IBattleTransactable> BattleTransactionManager::MakeLocal() {
    return std::make_unique<LocalBattleTransaction>();
}

void BattleTransactionManager::ContinueBattle(int questID, BaseResponseDelegate responseDelegate) {
    LogCall("ContinueBattle");
    transaction->ContinueBattle(
        questID, transaction::Reply<BaseResponse>(
                     "ContinueBattle",
                     [](BaseResponse&) {
                         // The local copy of the balance pays what the offer showed.
                         const int price = ContinueBattleTransaction::Price();
                         if (price <= 0) return;
                         if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
                             player->AddRM(-price);
                     },
                     std::move(responseDelegate)));
}
