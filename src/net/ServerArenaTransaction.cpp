/*
 * Sends the arena requests to the game server. Each method names its PHP page and response type
 * and passes them, with a step that adds the fields and the caller's delegate, to
 * transaction::Send. Calls about one event send its number as ArenaEventID, the two calls with a
 * request record send that record as a single JSON field, and the player info call adds no field.
 * Nothing is kept between calls.
 */
#include "net/ServerArenaTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerArenaTransaction::GetArenaEventState(int arenaEventID,
                                                TransactionResponseDelegate responseDelegate) {
    // The lambda refers to the parameter on this stack frame, so it has to run before the method
    // returns; a Send that kept it for later would read a dead variable.
    transaction::Send<GetArenaEventStateTransaction::Response>(
        "Game/Arena/GetArenaEventState.php", [&](WebAct& web) { web.AddField("ArenaEventID", arenaEventID); },
        std::move(responseDelegate));
}

void ServerArenaTransaction::GetPlayerArenaEventInfo(TransactionResponseDelegate responseDelegate) {
    // nullptr takes the place of the field step, since this page gets no parameters from here.
    transaction::Send<GetPlayerArenaEventInfoTransaction::Response>("Game/Arena/GetPlayerArenaEventInfo.php",
                                                                    nullptr, std::move(responseDelegate));
}

void ServerArenaTransaction::StartArenaBattle(int arenaEventID,
                                              TransactionResponseDelegate responseDelegate) {
    transaction::Send<StartArenaBattleTransaction::Response>(
        "Game/Arena/StartArenaBattle.php", [&](WebAct& web) { web.AddField("ArenaEventID", arenaEventID); },
        std::move(responseDelegate));
}

void ServerArenaTransaction::ReportArenaBattleResult(const ReportArenaBattleTransaction::Request& request,
                                                     TransactionResponseDelegate responseDelegate) {
    // Serialised into a local first, which the lambda uses by reference; the string has to live
    // until the field is added.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<ReportArenaBattleTransaction::Response>(
        "Game/Arena/ReportArenaBattleResult.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerArenaTransaction::StartArenaChainBattle(int arenaEventID,
                                                   TransactionResponseDelegate responseDelegate) {
    // Sends the same field as StartArenaBattle, but to its own page and with its own response
    // type.
    transaction::Send<StartArenaChainBattleTransaction::Response>(
        "Game/Arena/StartArenaChainBattle.php",
        [&](WebAct& web) { web.AddField("ArenaEventID", arenaEventID); }, std::move(responseDelegate));
}

void ServerArenaTransaction::FinishArenaBattle(const FinishArenaBattleTransaction::Request& request,
                                               TransactionResponseDelegate responseDelegate) {
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<FinishArenaBattleTransaction::Response>(
        "Game/Arena/FinishArenaBattle.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerArenaTransaction::GradeDown(int arenaEventID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<GradeDownTransaction::Response>(
        "Game/Arena/GradeDown.php", [&](WebAct& web) { web.AddField("ArenaEventID", arenaEventID); },
        std::move(responseDelegate));
}
