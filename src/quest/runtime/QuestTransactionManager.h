#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "quest/runtime/IQuestTransactable.h"

// The quest request facade. What the quest screens apply from the replies is theirs.
class QuestTransactionManager : public TransactionManager<QuestTransactionManager, IQuestTransactable> {
public:
    static std::unique_ptr<IQuestTransactable> MakeServer();
    static std::unique_ptr<IQuestTransactable> MakeLocal();

    // On success every candidate's monster is linked to its master.
    void GetSupporterInfo(int worldID, int level, GetSupporterInfoResponseDelegate responseDelegate);
    void ReqSupporter(int supporterID, BaseResponseDelegate responseDelegate);
    void StartQuest(const StartQuestRequest& request, StartQuestResponseDelegate responseDelegate);
    void ResumeQuest(ResumeQuestResponseDelegate responseDelegate);
    void FinishQuest(const FinishQuestRequest& request, FinishQuestResponseDelegate responseDelegate);
};
