/*
 * Offers one method for each arena request, over an IArenaTransactable made by one of two
 * factories. Callers get the response through a delegate, while the player's record is updated by
 * the manager from the same reply.
 */
#pragma once

#include <memory>

#include "events/IArenaTransactable.h"
#include "net/TransactionPattern.h"

// The arena request facade.
class ArenaTransactionManager : public TransactionManager<ArenaTransactionManager, IArenaTransactable> {
public:
    // Each factory returns a new object that the caller owns.
    static std::unique_ptr<IArenaTransactable> MakeServer();
    static std::unique_ptr<IArenaTransactable> MakeLocal();

    // Delegates are taken by value because they are moved on into the reply handler; a caller that
    // needs its own afterwards passes a copy.
    void GetArenaEventState(int arenaEventID,
                            GetArenaEventStateTransaction::ResponseDelegate responseDelegate);
    void GetPlayerArenaEventInfo(GetPlayerArenaEventInfoTransaction::ResponseDelegate responseDelegate);
    void StartArenaBattle(int arenaEventID, StartArenaBattleTransaction::ResponseDelegate responseDelegate);
    void ReportArenaBattleResult(const ReportArenaBattleTransaction::Request& request,
                                 ReportArenaBattleTransaction::ResponseDelegate responseDelegate);
    void StartArenaChainBattle(int arenaEventID,
                               StartArenaChainBattleTransaction::ResponseDelegate responseDelegate);
    // The request's arenaEventID also selects the record that the reply updates, so it must name
    // the event being played.
    void FinishArenaBattle(const FinishArenaBattleTransaction::Request& request,
                           FinishArenaBattleTransaction::ResponseDelegate responseDelegate);
    void GradeDown(int arenaEventID, GradeDownTransaction::ResponseDelegate responseDelegate);
};
