#include "farm/FarmTransactionManager.h"

#include "net/LocalFarmTransaction.h"
#include "net/ServerFarmTransaction.h"

std::unique_ptr<IFarmTransactable> FarmTransactionManager::MakeServer() {
    return std::make_unique<ServerFarmTransaction>();
}

std::unique_ptr<IFarmTransactable> FarmTransactionManager::MakeLocal() {
    return std::make_unique<LocalFarmTransaction>();
}

void FarmTransactionManager::UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                                             UpdateFarmPlantResponseDelegate responseDelegate) {
    LogCall("UpdateFarmPlant");
    transaction->UpdateFarmPlant(
        farmID, itemID, num, time,
        transaction::Reply<UpdateFarmPlantResponse>("UpdateFarmPlant", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::HarvestFarmPlant(int farmID, HarvestFarmPlantResponseDelegate responseDelegate) {
    LogCall("HarvestFarmPlant");
    transaction->HarvestFarmPlant(farmID, transaction::Reply<HarvestFarmPlantResponse>(
                                              "HarvestFarmPlant", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::ExpandFarmSize(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ExpandFarmSize");
    transaction->ExpandFarmSize(
        farmID, transaction::Reply<BaseResponse>("ExpandFarmSize", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::ThrowVermin(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ThrowVermin");
    transaction->ThrowVermin(
        farmID, transaction::Reply<BaseResponse>("ThrowVermin", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::ExterminateVermin(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ExterminateVermin");
    transaction->ExterminateVermin(
        farmID, transaction::Reply<BaseResponse>("ExterminateVermin", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::AddManureNormal(int farmID, int num, BaseResponseDelegate responseDelegate) {
    LogCall("AddManureNormal");
    transaction->AddManureNormal(
        farmID, num,
        transaction::Reply<BaseResponse>("AddManureNormal", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::AddManureSkill(int farmID, int itemID, BaseResponseDelegate responseDelegate) {
    LogCall("AddManureSkill");
    transaction->AddManureSkill(
        farmID, itemID,
        transaction::Reply<BaseResponse>("AddManureSkill", nullptr, std::move(responseDelegate)));
}

void FarmTransactionManager::ClrFriendVermin(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ClrFriendVermin");
    transaction->ClrFriendVermin(
        farmID, transaction::Reply<BaseResponse>("ClrFriendVermin", nullptr, std::move(responseDelegate)));
}
