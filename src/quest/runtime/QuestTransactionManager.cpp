#include "quest/runtime/QuestTransactionManager.h"

#include "net/LocalQuestTransaction.h"
#include "net/ServerQuestTransaction.h"

std::unique_ptr<IQuestTransactable> QuestTransactionManager::MakeServer() {
    return std::make_unique<ServerQuestTransaction>();
}

std::unique_ptr<IQuestTransactable> QuestTransactionManager::MakeLocal() {
    return std::make_unique<LocalQuestTransaction>();
}

void QuestTransactionManager::GetSupporterInfo(int worldID, int level,
                                               GetSupporterInfoResponseDelegate responseDelegate) {
    LogCall("GetSupporterInfo");
    transaction->GetSupporterInfo(worldID, level,
                                  transaction::Reply<GetSupporterInfoResponse>(
                                      "GetSupporterInfo",
                                      [](GetSupporterInfoResponse& response) {
                                          for (auto& supporter : response.supporterPlayerInfoList)
                                              if (supporter && supporter->monsterInfo)
                                                  supporter->monsterInfo->ResetMasterInfo();
                                      },
                                      std::move(responseDelegate)));
}

void QuestTransactionManager::ReqSupporter(int supporterID, BaseResponseDelegate responseDelegate) {
    LogCall("ReqSupporter");
    transaction->ReqSupporter(
        supporterID, transaction::Reply<BaseResponse>("ReqSupporter", nullptr, std::move(responseDelegate)));
}

void QuestTransactionManager::StartQuest(const StartQuestRequest& request,
                                         StartQuestResponseDelegate responseDelegate) {
    LogCall("StartQuest");
    transaction->StartQuest(
        request, transaction::Reply<StartQuestResponse>("StartQuest", nullptr, std::move(responseDelegate)));
}

void QuestTransactionManager::ResumeQuest(ResumeQuestResponseDelegate responseDelegate) {
    LogCall("ResumeQuest");
    transaction->ResumeQuest(
        transaction::Reply<ResumeQuestResponse>("ResumeQuest", nullptr, std::move(responseDelegate)));
}

void QuestTransactionManager::FinishQuest(const FinishQuestRequest& request,
                                          FinishQuestResponseDelegate responseDelegate) {
    LogCall("FinishQuest");
    transaction->FinishQuest(request, transaction::Reply<FinishQuestResponse>("FinishQuest", nullptr,
                                                                              std::move(responseDelegate)));
}
