/*
 * Declares the typed entry points for home requests, on top of a TransactionManager that holds the
 * active IHomeTransactable. Callers pass a delegate taking the response type of their request, and
 * results come back through it since the methods return nothing.
 */
#pragma once

#include <memory>

#include "home/IHomeTransactable.h"
#include "net/TransactionPattern.h"

// The home request facade.
class HomeTransactionManager : public TransactionManager<HomeTransactionManager, IHomeTransactable> {
public:
    // Both factories return a new object owned by the caller, typed as the interface so that
    // either can serve.
    static std::unique_ptr<IHomeTransactable> MakeServer();
    static std::unique_ptr<IHomeTransactable> MakeLocal();

    void GetHomeMainInfo(GetHomeMainInfoTransaction::ResponseDelegate responseDelegate);
    void AutoRecoverPlayerBP(AutoRecoverPlayerBPTransaction::ResponseDelegate responseDelegate);
    void RecoverPlayerBP(RecoverPlayerBPTransaction::ResponseDelegate responseDelegate);
    void SetTutorialPlayed(int tutorialId, SetTutorialPlayedTransaction::ResponseDelegate responseDelegate);
    void SetReviewReqDone(bool approve, SetReviewReqDoneTransaction::ResponseDelegate responseDelegate);
    void UpdateLocation(const engine::LocationInfo& info,
                        UpdateLocationTransaction::ResponseDelegate responseDelegate);
};
