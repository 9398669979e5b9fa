/*
 * Handles quest requests on the device. Supporter and resume requests get default-built responses
 * straight away, while starting and finishing a quest are handed to their own transaction classes,
 * whose response is passed on unchanged to the caller's delegate.
 */
#include "net/LocalQuestTransaction.h"

#include "net/TransactionFields.h"
#include "quest/runtime/FinishQuestTransaction.h"
#include "quest/runtime/StartQuestTransaction.h"

void LocalQuestTransaction::GetSupporterInfo(int, int, TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GetSupporterInfoResponse{}, responseDelegate);
}

void LocalQuestTransaction::ReqSupporter(int, TransactionResponseDelegate responseDelegate) {
    transaction::Answer(BaseResponse{}, responseDelegate);
}

void LocalQuestTransaction::StartQuest(const StartQuestRequest& request,
                                       TransactionResponseDelegate responseDelegate) {
    // The lambda captures responseDelegate by reference, so it must run before this method
    // returns; kept for later, it would refer to a dead parameter. FinishQuest relies on the same.
    StartQuestTransaction::Start(request, [&](const StartQuestResponse& response) {
        transaction::Answer(response, responseDelegate);
    });
}

void LocalQuestTransaction::ResumeQuest(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(ResumeQuestResponse{}, responseDelegate);
}

void LocalQuestTransaction::FinishQuest(const FinishQuestRequest& request,
                                        TransactionResponseDelegate responseDelegate) {
    FinishQuestTransaction::Start(request, [&](const FinishQuestResponse& response) {
        transaction::Answer(response, responseDelegate);
    });
}
