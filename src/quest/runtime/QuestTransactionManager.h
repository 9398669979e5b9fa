#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "quest/runtime/IQuestTransactable.h"
#include "quest/runtime/QuestEnums.h"

// The quest request facade: a successful answer is written into the player record and the
// running quest record before the caller's callback runs; any error changes nothing.
class QuestTransactionManager : public TransactionManager<QuestTransactionManager, IQuestTransactable> {
public:
    static std::unique_ptr<IQuestTransactable> MakeServer();
    static std::unique_ptr<IQuestTransactable> MakeLocal();

    // On success every candidate's monster is linked to its master.
    void GetSupporterInfo(int worldID, int level, GetSupporterInfoResponseDelegate responseDelegate);
    void RequestSupporter(int supporterID, BaseResponseDelegate responseDelegate);
    // The answer's BP is taken whatever its result; a Success also sets up the run.
    void StartQuest(int worldID, int areaID, int questID, eQuestDifficulty difficult, int partyIndex,
                    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo,
                    StartQuestResponseDelegate responseDelegate);
    void ResumeQuest(ResumeQuestResponseDelegate responseDelegate);
    // Sends the running quest's finish request.
    void FinishQuest(FinishQuestResponseDelegate responseDelegate);

    // The apply steps, for the facade's own replies.
    static void ApplyStart(const StartQuestRequest& request, int partyIndex,
                           const std::shared_ptr<PlayerQuestSupporterInfo>& supporterInfo,
                           const StartQuestResponse& response);
    static void ApplyResume(const ResumeQuestResponse& response);
    static void ApplyFinish(const FinishQuestRequest& request, const FinishQuestResponse& response);
};
