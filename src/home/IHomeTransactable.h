/*
 * Sets out the home requests that a server or a local implementation must answer. Each takes a
 * general TransactionResponseDelegate and returns nothing; HomeTransactionManager wraps the
 * caller's typed delegate into that form, so implementations need not know who asked.
 */
#pragma once

#include "engine/device/LocationService.h"
#include "home/HomeTransactionRecords.h"
#include "net/BaseResponse.h"

class IHomeTransactable : public ITransactable {
public:
    virtual void GetHomeMainInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void AutoRecoverPlayerBP(TransactionResponseDelegate responseDelegate) = 0;
    virtual void RecoverPlayerBP(TransactionResponseDelegate responseDelegate) = 0;
    virtual void SetTutorialPlayed(int tutorialId, TransactionResponseDelegate responseDelegate) = 0;
    virtual void SetReviewReqDone(bool approve, TransactionResponseDelegate responseDelegate) = 0;
    virtual void UpdateLocation(const engine::LocationInfo& info,
                                TransactionResponseDelegate responseDelegate) = 0;
};
