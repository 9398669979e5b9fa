/*
 * Sends the farm's requests and applies what their replies mean for the player's record in memory.
 * A farm request logs its name, then hands its arguments to the transaction object, which is
 * either the server or the local implementation, together with a handler built by
 * transaction::Reply. That handler joins the request's name, an optional local change and the
 * caller's delegate. The record is changed when the reply comes, not when the request is sent.
 * TestUpdateItem goes round the transaction object and posts straight to the server.
 */
#include "farm/FarmTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/QZ3LocalNotification.h"
#include "farm/FarmLogic.h"
#include "net/LocalFarmTransaction.h"
#include "net/NetworkMgr.h"
#include "net/ServerFarmTransaction.h"

namespace {

// The local effect of a successful reply on the player record, when there is one.
std::function<void(BaseResponse&)> OnPlayer(void (*change)(PlayerInfo&, int), int farmID) {
    // The function pointer and the farm number are copied into the closure, because it runs after
    // OnPlayer has returned. The player is looked up at reply time, so the change goes to the
    // record held then, and without a record nothing is changed.
    return [change, farmID](BaseResponse&) {
        if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) change(*player, farmID);
    };
}

}  // namespace

std::unique_ptr<IFarmTransactable> FarmTransactionManager::MakeServer() {
    return std::make_unique<ServerFarmTransaction>();
}

std::unique_ptr<IFarmTransactable> FarmTransactionManager::MakeLocal() {
    return std::make_unique<LocalFarmTransaction>();
}

void FarmTransactionManager::UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                                             UpdateFarmPlantResponseDelegate responseDelegate) {
    LogCall("UpdateFarmPlant");
    // Item, count and time are captured by value, so the reply plants exactly what was requested;
    // `time` comes in as a reference and may be gone by the time the reply arrives.
    transaction->UpdateFarmPlant(
        farmID, itemID, num, time,
        transaction::Reply<UpdateFarmPlantResponse>(
            "UpdateFarmPlant",
            [farmID, itemID, num, time](UpdateFarmPlantResponse& response) {
                auto player = PlayerDataManager::Instance()->GetPlayerInfo();
                if (!player) return;
                // A vermin time that does not read is the server's fault, not a planting.
                const UpdateFarmPlantData empty;
                // A reply without vermin data counts as one with hasVermin false, so the call
                // below needs no null check.
                const UpdateFarmPlantData& vermin = response.verminData ? *response.verminData : empty;
                if (!FarmLogic::UpdatePlayerFarmPlantInfo(*player, farmID, itemID, num, time,
                                                          vermin.hasVermin, vermin.verminAppearTime)) {
                    Debug::LogWarning("<< UpdateFarmPlant reply has no readable vermin time");
                    // Writing the error into the response itself turns the reply into a failed
                    // one. The return also skips the notification for a planting that was not
                    // accepted.
                    response.Error = eNetworkError::Response;
                    return;
                }
                // Reached only once the planting is in the record; the seconds are worked out from
                // the same item and count that were planted.
                QZ3LocalNotification::ReqFarm(farmID, FarmLogic::GrowthSeconds(itemID, num));
            },
            std::move(responseDelegate)));
}

// The reply only empties the field and cancels the notification. Adding the harvested items and
// setting the new farm experience is the work of FarmUIHarvest::Init, which takes the harvest
// data.
void FarmTransactionManager::HarvestFarmPlant(int farmID, HarvestFarmPlantResponseDelegate responseDelegate) {
    LogCall("HarvestFarmPlant");
    transaction->HarvestFarmPlant(farmID,
                                  transaction::Reply<HarvestFarmPlantResponse>(
                                      "HarvestFarmPlant",
                                      [farmID](HarvestFarmPlantResponse&) {
                                          auto player = PlayerDataManager::Instance()->GetPlayerInfo();
                                          // A missing player gives null here just as a missing
                                          // farm does, and the notification below is cancelled in
                                          // either case.
                                          if (auto farm = player ? player->GetFarmInfo(farmID) : nullptr)
                                              farm->plantList.clear();
                                          QZ3LocalNotification::CancelFarm(farmID);
                                      },
                                      std::move(responseDelegate)));
}

void FarmTransactionManager::ExpandFarmSize(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ExpandFarmSize");
    transaction->ExpandFarmSize(farmID, transaction::Reply<BaseResponse>(
                                            "ExpandFarmSize", OnPlayer(&FarmLogic::ExpandFarmSize, farmID),
                                            std::move(responseDelegate)));
}

void FarmTransactionManager::ThrowVermin(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ThrowVermin");
    transaction->ThrowVermin(
        farmID, transaction::Reply<BaseResponse>("ThrowVermin", OnPlayer(&FarmLogic::ThrowVermin, farmID),
                                                 std::move(responseDelegate)));
}

void FarmTransactionManager::ExterminateVermin(int farmID, BaseResponseDelegate responseDelegate) {
    LogCall("ExterminateVermin");
    transaction->ExterminateVermin(
        farmID,
        transaction::Reply<BaseResponse>("ExterminateVermin", OnPlayer(&FarmLogic::ExterminateVermin, farmID),
                                         std::move(responseDelegate)));
}

// The null in place of a local change means that this class leaves the player's record alone when
// the reply comes. AddManureSkill does the same.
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
    transaction->ClrFriendVermin(farmID, transaction::Reply<BaseResponse>(
                                             "ClrFriendVermin", OnPlayer(&FarmLogic::ClrFriendVermin, farmID),
                                             std::move(responseDelegate)));
}

void FarmTransactionManager::TestUpdateItem() {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // A developer tool of the server; offline there is nobody to tell.
    if (!player || NetworkMgr::GetServerType() == NetworkMgr::eServerType::Offline) return;
    const std::string items = JsonWrapper::ToJson(player->itemList);
    transaction::Send<BaseResponse>(
        "Game/Farm/TestUpdateItem.php", [&](WebAct& web) { web.AddField("ItemInfo", items); }, nullptr);
}
