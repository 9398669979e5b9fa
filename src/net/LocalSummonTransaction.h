/*
 * Declares the summon requests for play without a server: the two list queries are answered with
 * default responses, the three that would draw or reset are declined, and no state is kept.
 */
#pragma once

#include "summon/ISummonTransactable.h"

class LocalSummonTransaction : public ISummonTransactable {
public:
    void Summon(int summonID, int summonCount, int weekIndex,
                TransactionResponseDelegate responseDelegate) override;
    void PickUpList(TransactionResponseDelegate responseDelegate) override;
    void GetSummonMast(TransactionResponseDelegate responseDelegate) override;
    void DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                       TransactionResponseDelegate responseDelegate) override;
    void ResetBoxSummonPrize(int boxSummonID, TransactionResponseDelegate responseDelegate) override;
};
