/*
 * Offers one call for continuing a battle and two makers for the transaction behind it, server or
 * local, which share an interface so the call is the same for both.
 */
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

// The reply handler charges the local player record, if there is one. The delegate is moved into
// the reply, so responseDelegate is spent afterwards.
void BattleTransactionManager::ContinueBattle(int questID, BaseResponseDelegate responseDelegate) {
    LogCall("ContinueBattle");
    transaction->ContinueBattle(
        questID, transaction::Reply<BaseResponse>(
                     "ContinueBattle",
                     [](BaseResponse&) {
                         // The local copy of the balance pays what the offer showed.
                         if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
                             ContinueBattleTransaction::Pay(*player);
                     },
                     std::move(responseDelegate)));
}
