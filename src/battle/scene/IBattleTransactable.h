/*
 * Adds continuing a quest's battle, answered through a delegate, to ITransactable.
 */
#pragma once

#include "net/BaseResponse.h"

class IBattleTransactable : public ITransactable {
public:
    virtual void ContinueBattle(int questID, TransactionResponseDelegate responseDelegate) = 0;
};
