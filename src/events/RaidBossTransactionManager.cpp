#include "events/RaidBossTransactionManager.h"

#include "net/LocalRaidBossTransaction.h"
#include "net/ServerRaidBossTransaction.h"

std::unique_ptr<IRaidBossTransactable> RaidBossTransactionManager::MakeServer() {
    return std::make_unique<ServerRaidBossTransaction>();
}

std::unique_ptr<IRaidBossTransactable> RaidBossTransactionManager::MakeLocal() {
    return std::make_unique<LocalRaidBossTransaction>();
}

void RaidBossTransactionManager::GetRaidBossBattleInfo(
    GetRaidBossBattleInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetRaidBossBattleInfo");
    transaction->GetRaidBossBattleInfo(transaction::Reply<GetRaidBossBattleInfoTransaction::Response>(
        "GetRaidBossBattleInfo", nullptr, std::move(responseDelegate)));
}

void RaidBossTransactionManager::GetRaidBossBattleEntryInfo(
    const GetRaidBossBattleEntryInfoTransaction::Request& request,
    GetRaidBossBattleEntryInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetRaidBossBattleEntryInfo");
    transaction->GetRaidBossBattleEntryInfo(
        request, transaction::Reply<GetRaidBossBattleEntryInfoTransaction::Response>(
                     "GetRaidBossBattleEntryInfo", nullptr, std::move(responseDelegate)));
}

void RaidBossTransactionManager::StartRaidBossBattle(
    const StartRaidBossBattleTransaction::Request& request,
    StartRaidBossBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartRaidBossBattle");
    transaction->StartRaidBossBattle(
        request, transaction::Reply<StartRaidBossBattleTransaction::Response>("StartRaidBossBattle", nullptr,
                                                                              std::move(responseDelegate)));
}

void RaidBossTransactionManager::ResumeRaidBossBattle(
    ResumeRaidBossBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("ResumeRaidBossBattle");
    transaction->ResumeRaidBossBattle(transaction::Reply<ResumeRaidBossBattleTransaction::Response>(
        "ResumeRaidBossBattle", nullptr, std::move(responseDelegate)));
}

void RaidBossTransactionManager::ReportRaidBossBattleProgress(
    const ReportRaidBossBattleProgressTransaction::Request& request,
    ReportRaidBossBattleProgressTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReportRaidBossBattleProgress");
    transaction->ReportRaidBossBattleProgress(
        request, transaction::Reply<ReportRaidBossBattleProgressTransaction::Response>(
                     "ReportRaidBossBattleProgress", nullptr, std::move(responseDelegate)));
}

void RaidBossTransactionManager::RequestRaidBossBattleRescue(
    const RequestRaidBossBattleRescueTransaction::Request& request, BaseResponseDelegate responseDelegate) {
    LogCall("RequestRaidBossBattleRescue");
    transaction->RequestRaidBossBattleRescue(
        request, transaction::Reply<BaseResponse>("RequestRaidBossBattleRescue", nullptr,
                                                  std::move(responseDelegate)));
}
