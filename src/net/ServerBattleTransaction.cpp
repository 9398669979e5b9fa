/*
 * Sends the quest's number to the continue page and expects a plain BaseResponse, with no type of
 * its own.
 */
#include "net/ServerBattleTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerBattleTransaction::ContinueBattle(int questID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Battle/ContinueBattle.php", [&](WebAct& web) { web.AddField("QuestID", questID); },
        std::move(responseDelegate));
}
