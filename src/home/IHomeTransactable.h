#pragma once

#include "home/HomeTransactionRecords.h"
#include "net/BaseResponse.h"

class IHomeTransactable : public ITransactable {
public:
    virtual void GetHomeMainInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void AutoRecoverPlayerBP(TransactionResponseDelegate responseDelegate) = 0;
    virtual void RecoverPlayerBP(TransactionResponseDelegate responseDelegate) = 0;
    virtual void SetTutorialPlayed(int tutorialId, TransactionResponseDelegate responseDelegate) = 0;
    virtual void SetReviewReqDone(bool approve, TransactionResponseDelegate responseDelegate) = 0;
    virtual void UpdateLocation(const LocationFix& info, TransactionResponseDelegate responseDelegate) = 0;
};
