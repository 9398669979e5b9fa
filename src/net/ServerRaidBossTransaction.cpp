/*
 * Sends the raid boss calls to the endpoints under Game/RaidBoss. Calls with input turn their
 * Request into JSON and send it in the single field Request; the two without input pass nullptr
 * for the field callback. Apart from the rescue call, the response type comes from the Transaction
 * type that belongs to the same call, so request and response stay paired.
 */
#include "net/ServerRaidBossTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

// Has no input to send; the entry query below is the variant that takes a request object.
void ServerRaidBossTransaction::GetRaidBossBattleInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetRaidBossBattleInfoTransaction::Response>("Game/RaidBoss/GetRaidBossBattleInfo.php",
                                                                  nullptr, std::move(responseDelegate));
}

void ServerRaidBossTransaction::GetRaidBossBattleEntryInfo(
    const GetRaidBossBattleEntryInfoTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    // The JSON is made before Send, so the callback only adds a finished string, and the request
    // itself is not needed after this line.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<GetRaidBossBattleEntryInfoTransaction::Response>(
        "Game/RaidBoss/GetRaidBossBattleEntryInfo.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerRaidBossTransaction::StartRaidBossBattle(const StartRaidBossBattleTransaction::Request& request,
                                                    TransactionResponseDelegate responseDelegate) {
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<StartRaidBossBattleTransaction::Response>(
        "Game/RaidBoss/StartRaidBossBattle.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

// Takes no battle identifier from the caller, unlike StartRaidBossBattle, which sends a full
// request.
void ServerRaidBossTransaction::ResumeRaidBossBattle(TransactionResponseDelegate responseDelegate) {
    transaction::Send<ResumeRaidBossBattleTransaction::Response>("Game/RaidBoss/ResumeRaidBossBattle.php",
                                                                 nullptr, std::move(responseDelegate));
}

void ServerRaidBossTransaction::ReportRaidBossBattleProgress(
    const ReportRaidBossBattleProgressTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    // The callback holds a reference to this string, so it must stay a local of this method and
    // not a temporary inside the call.
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<ReportRaidBossBattleProgressTransaction::Response>(
        "Game/RaidBoss/ReportRaidBossBattleProgress.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

// The request type is specific to the rescue call, but the response is the plain BaseResponse, so
// a delegate should not expect a Response type of its own as with the other calls here.
void ServerRaidBossTransaction::RequestRaidBossBattleRescue(
    const RequestRaidBossBattleRescueTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    std::string json = JsonWrapper::ToJson(request);
    transaction::Send<BaseResponse>(
        "Game/RaidBoss/RequestRaidBossBattleRescue.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}
