/*
 * Answers the home requests at once. The main info and the two BP requests pass on what
 * HomeOfflineAnswers builds from the player record; the other three get default replies.
 */
#include "net/LocalHomeTransaction.h"

#include "net/HomeOfflineAnswers.h"
#include "net/TransactionFields.h"

void LocalHomeTransaction::GetHomeMainInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(HomeOfflineAnswers::GetHomeMainInfo(), responseDelegate);
}

void LocalHomeTransaction::AutoRecoverPlayerBP(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(HomeOfflineAnswers::AutoRecoverPlayerBP(), responseDelegate);
}

void LocalHomeTransaction::RecoverPlayerBP(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(HomeOfflineAnswers::RecoverPlayerBP(), responseDelegate);
}

// The tutorial ID is dropped: nothing is stored here, so the tutorial list in GetHomeMainInfo does
// not grow through this call.
void LocalHomeTransaction::SetTutorialPlayed(int /*tutorialId*/,
                                             TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SetTutorialPlayedTransaction::Response{}, responseDelegate);
}

void LocalHomeTransaction::SetReviewReqDone(bool /*approve*/, TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SetReviewReqDoneTransaction::Response{}, responseDelegate);
}

// The location is neither kept nor sent anywhere.
void LocalHomeTransaction::UpdateLocation(const engine::LocationInfo& /*info*/,
                                          TransactionResponseDelegate responseDelegate) {
    transaction::Answer(UpdateLocationTransaction::Response{}, responseDelegate);
}
