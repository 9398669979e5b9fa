#include "summon/SummonTransactionManager.h"

#include "net/LocalSummonTransaction.h"
#include "net/ServerSummonTransaction.h"

std::unique_ptr<ISummonTransactable> SummonTransactionManager::MakeServer() {
    return std::make_unique<ServerSummonTransaction>();
}

std::unique_ptr<ISummonTransactable> SummonTransactionManager::MakeLocal() {
    return std::make_unique<LocalSummonTransaction>();
}

void SummonTransactionManager::Summon(int summonID, int summonCount, int weekIndex,
                                      SummonResponseDelegate responseDelegate) {
    LogCall("Summon");
    transaction->Summon(summonID, summonCount, weekIndex,
                        transaction::Reply<SummonResponse>("Summon", nullptr, std::move(responseDelegate)));
}

void SummonTransactionManager::PickUpList(SummonPickUpResponseDelegate responseDelegate) {
    LogCall("PickUpList");
    transaction->PickUpList(
        transaction::Reply<SummonPickUpResponse>("PickUpList", nullptr, std::move(responseDelegate)));
}

void SummonTransactionManager::GetSummonMast(SummonMastResponseDelegate responseDelegate) {
    LogCall("GetSummonMast");
    transaction->GetSummonMast(
        transaction::Reply<SummonMastResponse>("GetSummonMast", nullptr, std::move(responseDelegate)));
}

void SummonTransactionManager::DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                                             DrawBoxSummonResponseDelegate responseDelegate) {
    LogCall("DrawBoxSummon");
    transaction->DrawBoxSummon(
        boxSummonID, requestsMultipleSummon,
        transaction::Reply<DrawBoxSummonResponse>("DrawBoxSummon", nullptr, std::move(responseDelegate)));
}

void SummonTransactionManager::ResetBoxSummonPrize(int boxSummonID,
                                                   ResetBoxSummonPrizeResponseDelegate responseDelegate) {
    LogCall("ResetBoxSummonPrize");
    transaction->ResetBoxSummonPrize(
        boxSummonID, transaction::Reply<ResetBoxSummonPrizeResponse>("ResetBoxSummonPrize", nullptr,
                                                                     std::move(responseDelegate)));
}
