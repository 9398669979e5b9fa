/*
 * Hands the continue to ContinueBattleTransaction and passes its reply on; the quest ID plays no
 * part.
 */
#include "net/LocalBattleTransaction.h"

#include "net/ContinueBattleTransaction.h"
#include "net/TransactionFields.h"

void LocalBattleTransaction::ContinueBattle(int /*questID*/, TransactionResponseDelegate responseDelegate) {
    // The delegate is captured by reference, so the callback has to run before this function
    // returns.
    ContinueBattleTransaction::Start([&responseDelegate](const BaseResponse& response) {
        transaction::Answer(response, responseDelegate);
    });
}
