/*
 * Answers the present box requests without contacting a server: the listing gets a default-built
 * response, while receiving gets the not-available answer whichever ids are passed.
 */
#include "net/LocalPresentBoxTransaction.h"

#include "net/TransactionFields.h"

void LocalPresentBoxTransaction::GetPresentBoxInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GetPresentBoxInfoTransaction::Response{}, responseDelegate);
}

void LocalPresentBoxTransaction::ReceivePresent(const std::vector<int>& /*presentIDList*/,
                                                TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ReceivePresentTransaction::Response>(responseDelegate);
}
