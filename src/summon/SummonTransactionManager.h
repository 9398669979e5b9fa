/*
 * Declares the entry points for summon requests. Each method returns nothing, and the answer
 * arrives through the delegate.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "summon/ISummonTransactable.h"

// The summon request facade.
class SummonTransactionManager : public TransactionManager<SummonTransactionManager, ISummonTransactable> {
public:
    // The base takes this class as a template argument, which lets it reach these static factories
    // by name.
    static std::unique_ptr<ISummonTransactable> MakeServer();
    static std::unique_ptr<ISummonTransactable> MakeLocal();

    void Summon(int summonID, int summonCount, int weekIndex, SummonResponseDelegate responseDelegate);
    void PickUpList(SummonPickUpResponseDelegate responseDelegate);
    void GetSummonMast(SummonMastResponseDelegate responseDelegate);
    // Success and failure both come back in the reply's result field, so the delegate has to check
    // it.
    void DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                       DrawBoxSummonResponseDelegate responseDelegate);
    void ResetBoxSummonPrize(int boxSummonID, ResetBoxSummonPrizeResponseDelegate responseDelegate);
};
