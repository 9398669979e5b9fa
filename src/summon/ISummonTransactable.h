/*
 * Declares the summon requests a backend has to implement: normal summons, the pick-up and master
 * lists, and the box draw and reset. Answers go to the delegate, as the methods return nothing.
 */
#pragma once

#include "net/BaseResponse.h"
#include "summon/SummonTransactionRecords.h"

class ISummonTransactable : public ITransactable {
public:
    virtual void Summon(int summonID, int summonCount, int weekIndex,
                        TransactionResponseDelegate responseDelegate) = 0;
    virtual void PickUpList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetSummonMast(TransactionResponseDelegate responseDelegate) = 0;
    /* Takes a single-or-multiple flag where Summon takes a count. */
    virtual void DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                               TransactionResponseDelegate responseDelegate) = 0;
    virtual void ResetBoxSummonPrize(int boxSummonID, TransactionResponseDelegate responseDelegate) = 0;
};
