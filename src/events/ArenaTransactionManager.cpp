#include "events/ArenaTransactionManager.h"

#include "net/ServerArenaTransaction.h"

std::unique_ptr<IArenaTransactable> ArenaTransactionManager::MakeServer() {
    return std::make_unique<ServerArenaTransaction>();
}

// The arena is played against the game server under every server type.
std::unique_ptr<IArenaTransactable> ArenaTransactionManager::MakeLocal() {
    return std::make_unique<ServerArenaTransaction>();
}

void ArenaTransactionManager::GetArenaEventState(
    int arenaEventID, GetArenaEventStateTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetArenaEventState");
    transaction->GetArenaEventState(arenaEventID,
                                    transaction::Reply<GetArenaEventStateTransaction::Response>(
                                        "GetArenaEventState", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::GetPlayerArenaEventInfo(
    GetPlayerArenaEventInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetPlayerArenaEventInfo");
    transaction->GetPlayerArenaEventInfo(transaction::Reply<GetPlayerArenaEventInfoTransaction::Response>(
        "GetPlayerArenaEventInfo", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaBattle(
    int arenaEventID, StartArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaBattle");
    transaction->StartArenaBattle(
        arenaEventID, transaction::Reply<StartArenaBattleTransaction::Response>("StartArenaBattle", nullptr,
                                                                                std::move(responseDelegate)));
}

void ArenaTransactionManager::ReportArenaBattleResult(
    const ReportArenaBattleTransaction::Request& request,
    ReportArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReportArenaBattleResult");
    transaction->ReportArenaBattleResult(
        request, transaction::Reply<ReportArenaBattleTransaction::Response>(
                     "ReportArenaBattleResult", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaChainBattle(
    int arenaEventID, StartArenaChainBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaChainBattle");
    transaction->StartArenaChainBattle(arenaEventID,
                                       transaction::Reply<StartArenaChainBattleTransaction::Response>(
                                           "StartArenaChainBattle", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::FinishArenaBattle(
    const FinishArenaBattleTransaction::Request& request,
    FinishArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("FinishArenaBattle");
    transaction->FinishArenaBattle(request, transaction::Reply<FinishArenaBattleTransaction::Response>(
                                                "FinishArenaBattle", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::GradeDown(int arenaEventID,
                                        GradeDownTransaction::ResponseDelegate responseDelegate) {
    LogCall("GradeDown");
    transaction->GradeDown(arenaEventID, transaction::Reply<GradeDownTransaction::Response>(
                                             "GradeDown", nullptr, std::move(responseDelegate)));
}
