/*
 * Declares the arena requests as an abstract interface, so calling code does not depend on how
 * they are carried out. No method returns a value: the outcome arrives through the delegate, and
 * work that needs the reply has to continue there.
 */
#pragma once

#include "events/ArenaTransactionRecords.h"
#include "net/BaseResponse.h"

class IArenaTransactable : public ITransactable {
public:
    virtual void GetArenaEventState(int arenaEventID, TransactionResponseDelegate responseDelegate) = 0;
    /* Takes no event ID, unlike the other calls, which pass one directly or inside the request. */
    virtual void GetPlayerArenaEventInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void StartArenaBattle(int arenaEventID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ReportArenaBattleResult(const ReportArenaBattleTransaction::Request& request,
                                         TransactionResponseDelegate responseDelegate) = 0;
    virtual void StartArenaChainBattle(int arenaEventID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void FinishArenaBattle(const FinishArenaBattleTransaction::Request& request,
                                   TransactionResponseDelegate responseDelegate) = 0;
    virtual void GradeDown(int arenaEventID, TransactionResponseDelegate responseDelegate) = 0;
};
