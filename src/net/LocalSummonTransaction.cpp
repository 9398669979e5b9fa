/*
 * Answers summon requests without a server. The pick-up and master queries succeed with
 * default-built responses, while drawing and resetting a box get the not-available answer, so no
 * monster or prize is ever produced here.
 */
#include "net/LocalSummonTransaction.h"

#include "net/TransactionFields.h"

// The refusal is typed as SummonResponse, the response this request has on success too; the other
// refusals here likewise use their own request's type.
void LocalSummonTransaction::Summon(int /*summonID*/, int /*summonCount*/, int /*weekIndex*/,
                                    TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<SummonResponse>(responseDelegate);
}

void LocalSummonTransaction::PickUpList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SummonPickUpResponse{}, responseDelegate);
}

void LocalSummonTransaction::GetSummonMast(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SummonMastResponse{}, responseDelegate);
}

void LocalSummonTransaction::DrawBoxSummon(int /*boxSummonID*/, bool /*requestsMultipleSummon*/,
                                           TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<DrawBoxSummonResponse>(responseDelegate);
}

void LocalSummonTransaction::ResetBoxSummonPrize(int /*boxSummonID*/,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ResetBoxSummonPrizeResponse>(responseDelegate);
}
