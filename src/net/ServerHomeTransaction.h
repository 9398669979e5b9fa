/*
 * Sends the home screen requests to the game server behind the IHomeTransactable interface. The
 * calls hand their outcome to the delegate and return nothing themselves.
 */
#pragma once

#include "home/IHomeTransactable.h"

class ServerHomeTransaction : public IHomeTransactable {
public:
    void GetHomeMainInfo(TransactionResponseDelegate responseDelegate) override;
    void AutoRecoverPlayerBP(TransactionResponseDelegate responseDelegate) override;
    void RecoverPlayerBP(TransactionResponseDelegate responseDelegate) override;
    void SetTutorialPlayed(int tutorialId, TransactionResponseDelegate responseDelegate) override;
    /* Call it for either answer, since the value itself is part of the request. */
    void SetReviewReqDone(bool approve, TransactionResponseDelegate responseDelegate) override;
    void UpdateLocation(const engine::LocationInfo& info,
                        TransactionResponseDelegate responseDelegate) override;
};
