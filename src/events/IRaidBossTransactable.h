/*
 * Declares the raid boss requests as an abstract interface, from looking up a battle through
 * starting, resuming and reporting it to asking for rescue. Calls with several inputs take a
 * request record, and results come back through the delegate only.
 */
#pragma once

#include "events/RaidBossTransactionRecords.h"
#include "net/BaseResponse.h"

class IRaidBossTransactable : public ITransactable {
public:
    virtual void GetRaidBossBattleInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetRaidBossBattleEntryInfo(const GetRaidBossBattleEntryInfoTransaction::Request& request,
                                            TransactionResponseDelegate responseDelegate) = 0;
    virtual void StartRaidBossBattle(const StartRaidBossBattleTransaction::Request& request,
                                     TransactionResponseDelegate responseDelegate) = 0;
    /* The call names no battle, so which one is resumed has to be settled behind the interface. */
    virtual void ResumeRaidBossBattle(TransactionResponseDelegate responseDelegate) = 0;
    virtual void ReportRaidBossBattleProgress(const ReportRaidBossBattleProgressTransaction::Request& request,
                                              TransactionResponseDelegate responseDelegate) = 0;
    virtual void RequestRaidBossBattleRescue(const RequestRaidBossBattleRescueTransaction::Request& request,
                                             TransactionResponseDelegate responseDelegate) = 0;
};
