/*
 * Declares the raid boss requests for play without a server. Information queries are answered with
 * empty lists, and the calls that start, resume, report on or ask rescue for a battle are
 * forwarded to their transaction classes. A result comes back only through responseDelegate, as
 * each method returns void.
 */
#pragma once

#include "events/IRaidBossTransactable.h"

class LocalRaidBossTransaction : public IRaidBossTransactable {
public:
    void GetRaidBossBattleInfo(TransactionResponseDelegate responseDelegate) override;
    void GetRaidBossBattleEntryInfo(const GetRaidBossBattleEntryInfoTransaction::Request& request,
                                    TransactionResponseDelegate responseDelegate) override;
    void StartRaidBossBattle(const StartRaidBossBattleTransaction::Request& request,
                             TransactionResponseDelegate responseDelegate) override;
    void ResumeRaidBossBattle(TransactionResponseDelegate responseDelegate) override;
    void ReportRaidBossBattleProgress(const ReportRaidBossBattleProgressTransaction::Request& request,
                                      TransactionResponseDelegate responseDelegate) override;
    void RequestRaidBossBattleRescue(const RequestRaidBossBattleRescueTransaction::Request& request,
                                     TransactionResponseDelegate responseDelegate) override;
};
