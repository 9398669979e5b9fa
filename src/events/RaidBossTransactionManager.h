#pragma once

#include <memory>

#include "events/IRaidBossTransactable.h"
#include "net/TransactionPattern.h"

// The raid boss request facade.
class RaidBossTransactionManager
    : public TransactionManager<RaidBossTransactionManager, IRaidBossTransactable> {
public:
    static std::unique_ptr<IRaidBossTransactable> MakeServer();
    static std::unique_ptr<IRaidBossTransactable> MakeLocal();

    void GetRaidBossBattleInfo(GetRaidBossBattleInfoTransaction::ResponseDelegate responseDelegate);
    void GetRaidBossBattleEntryInfo(const GetRaidBossBattleEntryInfoTransaction::Request& request,
                                    GetRaidBossBattleEntryInfoTransaction::ResponseDelegate responseDelegate);
    void StartRaidBossBattle(const StartRaidBossBattleTransaction::Request& request,
                             StartRaidBossBattleTransaction::ResponseDelegate responseDelegate);
    void ResumeRaidBossBattle(ResumeRaidBossBattleTransaction::ResponseDelegate responseDelegate);
    void ReportRaidBossBattleProgress(
        const ReportRaidBossBattleProgressTransaction::Request& request,
        ReportRaidBossBattleProgressTransaction::ResponseDelegate responseDelegate);
    void RequestRaidBossBattleRescue(const RequestRaidBossBattleRescueTransaction::Request& request,
                                     BaseResponseDelegate responseDelegate);
};
