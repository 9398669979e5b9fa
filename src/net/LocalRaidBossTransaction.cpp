/*
 * Answers raid boss requests on the device. The two information queries build their response here
 * with an empty list, and the battle requests go to the matching transaction class, whose response
 * a lambda forwards to the caller's delegate. The class keeps no state of its own between calls.
 */
#include "net/LocalRaidBossTransaction.h"

#include "net/TransactionFields.h"

void LocalRaidBossTransaction::GetRaidBossBattleInfo(TransactionResponseDelegate responseDelegate) {
    GetRaidBossBattleInfoTransaction::Response response;
    // Calling emplace() with no arguments makes the list present with no entries, which a reader
    // can tell apart from a list that was never set.
    response.raidBossEncounterInfoList.emplace();
    transaction::Answer(response, responseDelegate);
}

void LocalRaidBossTransaction::GetRaidBossBattleEntryInfo(
    const GetRaidBossBattleEntryInfoTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    static_cast<void>(request);
    GetRaidBossBattleEntryInfoTransaction::Response response;
    // Present but empty, as in GetRaidBossBattleInfo, and the same for every request, since its
    // content is not read.
    response.entryPlayerInfoList.emplace();
    transaction::Answer(response, responseDelegate);
}

void LocalRaidBossTransaction::StartRaidBossBattle(const StartRaidBossBattleTransaction::Request& request,
                                                   TransactionResponseDelegate responseDelegate) {
    // This and the three methods below capture responseDelegate by reference, so Start has to call
    // the lambda before it returns.
    StartRaidBossBattleTransaction::Start(request,
                                          [&](const StartRaidBossBattleTransaction::Response& response) {
                                              transaction::Answer(response, responseDelegate);
                                          });
}

void LocalRaidBossTransaction::ResumeRaidBossBattle(TransactionResponseDelegate responseDelegate) {
    ResumeRaidBossBattleTransaction::Start([&](const ResumeRaidBossBattleTransaction::Response& response) {
        transaction::Answer(response, responseDelegate);
    });
}

void LocalRaidBossTransaction::ReportRaidBossBattleProgress(
    const ReportRaidBossBattleProgressTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    ReportRaidBossBattleProgressTransaction::Start(
        request, [&](const ReportRaidBossBattleProgressTransaction::Response& response) {
            transaction::Answer(response, responseDelegate);
        });
}

void LocalRaidBossTransaction::RequestRaidBossBattleRescue(
    const RequestRaidBossBattleRescueTransaction::Request& request,
    TransactionResponseDelegate responseDelegate) {
    RequestRaidBossBattleRescueTransaction::Start(
        request, [&](const BaseResponse& response) { transaction::Answer(response, responseDelegate); });
}
