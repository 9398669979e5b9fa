/*
 * Declares the quest requests a transaction backend has to answer. The calls take their inputs
 * plus a TransactionResponseDelegate and return nothing, so a caller learns the outcome through
 * the delegate and not from a return value.
 */
#pragma once

#include "net/BaseResponse.h"
#include "quest/runtime/QuestTransactionRecords.h"

class IQuestTransactable : public ITransactable {
public:
    virtual void GetSupporterInfo(int worldID, int level, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ReqSupporter(int supporterID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void StartQuest(const StartQuestRequest& request,
                            TransactionResponseDelegate responseDelegate) = 0;
    virtual void ResumeQuest(TransactionResponseDelegate responseDelegate) = 0;
    virtual void FinishQuest(const FinishQuestRequest& request,
                             TransactionResponseDelegate responseDelegate) = 0;
};
