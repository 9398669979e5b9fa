/*
 * Turns down the farm requests: each goes straight to transaction::AnswerNotAvailable with the
 * delegate. The arguments are ignored and no farm data is read or written, so a call has no effect
 * besides its answer.
 */
#include "net/LocalFarmTransaction.h"

#include "net/TransactionFields.h"

void LocalFarmTransaction::UpdateFarmPlant(int /*farmID*/, int /*itemID*/, int /*num*/,
                                           const engine::DateTime& /*time*/,
                                           TransactionResponseDelegate responseDelegate) {
    // The template argument picks the reply type. Planting and harvesting have their own types;
    // the other farm requests use the plain BaseResponse.
    transaction::AnswerNotAvailable<UpdateFarmPlantResponse>(responseDelegate);
}

void LocalFarmTransaction::HarvestFarmPlant(int /*farmID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<HarvestFarmPlantResponse>(responseDelegate);
}

void LocalFarmTransaction::ExpandFarmSize(int /*farmID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

void LocalFarmTransaction::ThrowVermin(int /*farmID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

void LocalFarmTransaction::ExterminateVermin(int /*farmID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

// The amount is not checked, so zero or a negative number gets the same answer as a valid one.
void LocalFarmTransaction::AddManureNormal(int /*farmID*/, int /*num*/,
                                           TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

void LocalFarmTransaction::AddManureSkill(int /*farmID*/, int /*itemID*/,
                                          TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

// Answered like the player's own vermin requests, with no lookup of the farm.
void LocalFarmTransaction::ClrFriendVermin(int /*farmID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}
