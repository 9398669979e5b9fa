#include "events/ArenaTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "device/QZ3LocalNotification.h"
#include "net/ServerArenaTransaction.h"

namespace {

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// The player's event record and the opponent; the opponent is replaced as received, none included.
void ApplyOpponent(const ArenaOpponentReply& response) {
    auto player = Player();
    if (!player) return;
    PlayerLogic::SetPlayerArenaEventInfo(*player, response.playerArenaEventInfo);
    player->opponentInfo(response.opponentInfo);
    player->opponentMonsterList =
        response.opponentMonsterInfoList.value_or(RecordList<ArenaEventOpponentMonsterInfo>{});
}

// The battle state goes into the event's record only when the player has one.
void ApplyBattleState(int arenaEventID, eArenaBattlePlayerState state, int chainBattleCount) {
    auto player = Player();
    if (!player) return;
    if (auto info = PlayerLogic::GetPlayerArenaEventInfo(*player, arenaEventID)) {
        info->arenaBattleState = state;
        info->chainBattleCount = chainBattleCount;
    }
}

// Applied whatever the result: a refused start still tells the BP the server holds.
void ApplyStart(int arenaEventID, const ArenaBattleStartReply& response) {
    auto player = Player();
    if (!player) return;
    player->bp = response.bp;
    QZ3LocalNotification::ReqBP(response.bpRecvSec);
    ApplyBattleState(arenaEventID, response.arenaBattleState, response.chainBattleCount);
}

}  // namespace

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
        "GetPlayerArenaEventInfo", [](auto& r) { ApplyOpponent(r); }, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaBattle(
    int arenaEventID, StartArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaBattle");
    transaction->StartArenaBattle(
        arenaEventID, transaction::Reply<StartArenaBattleTransaction::Response>(
                          "StartArenaBattle", [arenaEventID](auto& r) { ApplyStart(arenaEventID, r); },
                          std::move(responseDelegate)));
}

void ArenaTransactionManager::ReportArenaBattleResult(
    const ReportArenaBattleTransaction::Request& request,
    ReportArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReportArenaBattleResult");
    transaction->ReportArenaBattleResult(
        request,
        transaction::Reply<ReportArenaBattleTransaction::Response>(
            "ReportArenaBattleResult", [](auto& r) { ApplyOpponent(r); }, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaChainBattle(
    int arenaEventID, StartArenaChainBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaChainBattle");
    transaction->StartArenaChainBattle(
        arenaEventID, transaction::Reply<StartArenaChainBattleTransaction::Response>(
                          "StartArenaChainBattle", [arenaEventID](auto& r) { ApplyStart(arenaEventID, r); },
                          std::move(responseDelegate)));
}

void ArenaTransactionManager::FinishArenaBattle(
    const FinishArenaBattleTransaction::Request& request,
    FinishArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("FinishArenaBattle");
    transaction->FinishArenaBattle(request, transaction::Reply<FinishArenaBattleTransaction::Response>(
                                                "FinishArenaBattle",
                                                [id = request.arenaEventID](auto& r) {
                                                    ApplyBattleState(id, r.arenaBattleState,
                                                                     r.chainBattleCount);
                                                },
                                                std::move(responseDelegate)));
}

void ArenaTransactionManager::GradeDown(int arenaEventID,
                                        GradeDownTransaction::ResponseDelegate responseDelegate) {
    LogCall("GradeDown");
    transaction->GradeDown(arenaEventID,
                           transaction::Reply<GradeDownTransaction::Response>(
                               "GradeDown", [](auto& r) { ApplyOpponent(r); }, std::move(responseDelegate)));
}
