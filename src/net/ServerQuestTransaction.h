/*
 * Quest calls made through the IQuestTransactable interface, with results reported by delegate
 * instead of by return value. The class declares no data members, so nothing about a started quest
 * is remembered here between calls.
 */
#pragma once

#include "quest/runtime/IQuestTransactable.h"

class ServerQuestTransaction : public IQuestTransactable {
public:
    void GetSupporterInfo(int worldID, int level, TransactionResponseDelegate responseDelegate) override;
    void ReqSupporter(int supporterID, TransactionResponseDelegate responseDelegate) override;
    void StartQuest(const StartQuestRequest& request, TransactionResponseDelegate responseDelegate) override;
    /* Takes no quest identifier, and none is kept from StartQuest. */
    void ResumeQuest(TransactionResponseDelegate responseDelegate) override;
    void FinishQuest(const FinishQuestRequest& request,
                     TransactionResponseDelegate responseDelegate) override;
};
