/*
 * Implements the arena interface with calls to the game server. The class has no fields, so calls
 * do not depend on one another through it, and each takes the delegate for its own result.
 */
#pragma once

#include "events/IArenaTransactable.h"

/* Callers can hold it as an IArenaTransactable; override makes the build fail when a signature
   here no longer fits the interface. */
class ServerArenaTransaction : public IArenaTransactable {
public:
    void GetArenaEventState(int arenaEventID, TransactionResponseDelegate responseDelegate) override;
    void GetPlayerArenaEventInfo(TransactionResponseDelegate responseDelegate) override;
    void StartArenaBattle(int arenaEventID, TransactionResponseDelegate responseDelegate) override;
    void ReportArenaBattleResult(const ReportArenaBattleTransaction::Request& request,
                                 TransactionResponseDelegate responseDelegate) override;
    void StartArenaChainBattle(int arenaEventID, TransactionResponseDelegate responseDelegate) override;
    void FinishArenaBattle(const FinishArenaBattleTransaction::Request& request,
                           TransactionResponseDelegate responseDelegate) override;
    void GradeDown(int arenaEventID, TransactionResponseDelegate responseDelegate) override;
};
