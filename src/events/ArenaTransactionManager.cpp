/*
 * Sends arena requests and brings the player's record in line with the replies. Each request
 * method logs its name and passes the transaction object a reply handler made of that name, an
 * optional record update and the caller's delegate. The updates go through a few local helpers,
 * which fetch the current player and leave the changes themselves to arena_record. Requests whose
 * replies carry the same kind of data share a helper, so a change in one helper affects several
 * requests.
 */
#include "events/ArenaTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "device/QZ3LocalNotification.h"
#include "events/ArenaRecordRules.h"
#include "net/ServerArenaTransaction.h"

namespace {

// The manager instance must exist by the time a reply arrives, as it is used unchecked. The player
// may be null, which each helper tests; the returned pointer keeps the player alive during the
// update.
std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// Shared by GetPlayerArenaEventInfo, ReportArenaBattleResult and GradeDown, so their responses
// must all be usable as an ArenaOpponentReply.
void OnOpponent(const ArenaOpponentReply& response) {
    if (auto player = Player()) arena_record::ApplyOpponent(*player, response);
}

// The reply's count replaces the stored one and is not added: a stored 2 and a received 3 give 3.
void OnBattleState(int arenaEventID, eArenaBattlePlayerState state, int chainBattleCount) {
    if (auto player = Player())
        arena_record::ApplyBattleState(*player, arenaEventID, state, chainBattleCount);
}

// Shared by normal and chain battle starts, so both update the BP, the battle state and the BP
// notification.
void OnStart(int arenaEventID, const ArenaBattleStartReply& response) {
    auto player = Player();
    // Without a player the notification request is skipped along with the record update.
    if (!player) return;
    arena_record::ApplyStart(*player, arenaEventID, response);
    QZ3LocalNotification::ReqBP(response.bpRecvSec);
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
    // The nullptr stands where the other requests pass a record update: this reply changes nothing
    // in the player's record here and only reaches the caller's delegate.
    transaction->GetArenaEventState(arenaEventID,
                                    transaction::Reply<GetArenaEventStateTransaction::Response>(
                                        "GetArenaEventState", nullptr, std::move(responseDelegate)));
}

void ArenaTransactionManager::GetPlayerArenaEventInfo(
    GetPlayerArenaEventInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetPlayerArenaEventInfo");
    transaction->GetPlayerArenaEventInfo(transaction::Reply<GetPlayerArenaEventInfoTransaction::Response>(
        "GetPlayerArenaEventInfo", [](auto& r) { OnOpponent(r); }, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaBattle(
    int arenaEventID, StartArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaBattle");
    // The event ID is captured by value because the handler can run after this method has
    // returned. OnStart needs it to find the event's record.
    transaction->StartArenaBattle(
        arenaEventID, transaction::Reply<StartArenaBattleTransaction::Response>(
                          "StartArenaBattle", [arenaEventID](auto& r) { OnStart(arenaEventID, r); },
                          std::move(responseDelegate)));
}

void ArenaTransactionManager::ReportArenaBattleResult(
    const ReportArenaBattleTransaction::Request& request,
    ReportArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReportArenaBattleResult");
    // The result reply can bring a new opponent, so it goes through the same full replacement as
    // GetPlayerArenaEventInfo.
    transaction->ReportArenaBattleResult(
        request, transaction::Reply<ReportArenaBattleTransaction::Response>(
                     "ReportArenaBattleResult", [](auto& r) { OnOpponent(r); }, std::move(responseDelegate)));
}

void ArenaTransactionManager::StartArenaChainBattle(
    int arenaEventID, StartArenaChainBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartArenaChainBattle");
    transaction->StartArenaChainBattle(
        arenaEventID, transaction::Reply<StartArenaChainBattleTransaction::Response>(
                          "StartArenaChainBattle", [arenaEventID](auto& r) { OnStart(arenaEventID, r); },
                          std::move(responseDelegate)));
}

void ArenaTransactionManager::FinishArenaBattle(
    const FinishArenaBattleTransaction::Request& request,
    FinishArenaBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("FinishArenaBattle");
    // Only the ID is copied out of the request, which is a reference and may be gone when the
    // handler runs. Finishing updates the battle state and the chain count, and leaves the BP and
    // the opponent as they are.
    transaction->FinishArenaBattle(request, transaction::Reply<FinishArenaBattleTransaction::Response>(
                                                "FinishArenaBattle",
                                                [id = request.arenaEventID](auto& r) {
                                                    OnBattleState(id, r.arenaBattleState, r.chainBattleCount);
                                                },
                                                std::move(responseDelegate)));
}

void ArenaTransactionManager::GradeDown(int arenaEventID,
                                        GradeDownTransaction::ResponseDelegate responseDelegate) {
    LogCall("GradeDown");
    // Replaces the event's record and the opponent from the reply, so nothing is lowered or
    // computed on the client.
    transaction->GradeDown(arenaEventID,
                           transaction::Reply<GradeDownTransaction::Response>(
                               "GradeDown", [](auto& r) { OnOpponent(r); }, std::move(responseDelegate)));
}
