#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "farm/FarmTransactionRecords.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"

namespace {

using namespace game_rules;
using FarmChange = std::function<bool(PlayerInfo& player, PlayerFarmInfo& farm)>;

// Runs `change` on the player's farm of the request's FarmID; 103 for a missing field, 10001
// for a farm the player does not have (or one `change` refuses).
int OnFarm(const ApiRequest& request, Session& session, const FarmChange& change) {
    auto farmID = feature::IntField(request, "FarmID");
    if (!farmID) return reply::c_request;
    return ChangePlayer(session, [&](PlayerInfo& player) {
        auto farm = player.GetFarmInfo(*farmID);
        return farm && change(player, *farm) ? 0 : feature::c_notAllowed;
    });
}

std::string FarmReply(const ApiRequest& request, Session& session, const FarmChange& change) {
    return reply::Error(OnFarm(request, session, change));
}

// Takes `num` of an item; false (nothing taken) when the player holds fewer.
bool TakeItem(PlayerInfo& player, int itemID, int num) {
    if (PlayerLogic::GetObjectNum(player, eObjectType::Item, itemID) < num) return false;
    player.RemoveItem(itemID, num);
    return true;
}

std::string UpdateFarmPlant(const ApiRequest& request, Session& session) {
    auto itemID = feature::IntField(request, "ItemID");
    auto num = feature::IntField(request, "Num");
    const std::string* localText = request.form.Last("LocalPlantTime");
    auto localTime = localText ? engine::DateTime::TryParse(*localText) : std::nullopt;
    if (!itemID || !num || *num < 1 || !localTime) return reply::Error(reply::c_request);
    int code = OnFarm(request, session, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
        if (!TakeItem(player, *itemID, *num)) return false;
        for (int i = 0; i < *num; ++i) {
            auto plant = std::make_shared<PlayerFarmPlantInfo>();
            plant->userID = player.userID;
            plant->farmID = farm.farmID;
            plant->itemID = *itemID;
            plant->serverPlantTime = Now();
            plant->localPlantTime = *localTime;
            farm.plantList.push_back(std::move(plant));
        }
        return true;
    });
    if (code != 0) return reply::Error(code);
    UpdateFarmPlantResponse answer;
    answer.verminData = std::make_shared<UpdateFarmPlantData>();
    return feature::TypedReply(answer);
}

// Every plant gives back one of its item; the farm gains one experience per plant.
std::string HarvestFarmPlant(const ApiRequest& request, Session& session) {
    auto harvest = std::make_shared<HarvestFarmPlantData>();
    harvest->itemSet.emplace();
    int code = OnFarm(request, session, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
        for (const auto& plant : farm.plantList) {
            if (!plant) continue;
            player.AddItem(plant->itemID, 1);
            harvest->itemSet->push_back(HarvestFarmPlantData_ItemSet{plant->itemID, 1});
        }
        farm.farmExp += static_cast<int>(farm.plantList.size());
        harvest->farmExp = farm.farmExp;
        farm.plantList.clear();
        return true;
    });
    if (code != 0) return reply::Error(code);
    HarvestFarmPlantResponse answer;
    answer.harvestData = harvest;
    return feature::TypedReply(answer);
}

}  // namespace

void RegisterFarmHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Farm/UpdateFarmPlant.php", Router::eFields::Common, UpdateFarmPlant);
    router.Register("Game/Farm/HarvestFarmPlant.php", Router::eFields::Common, HarvestFarmPlant);
    router.Register("Game/Farm/ExpandFarmSize.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo&, PlayerFarmInfo& farm) {
                            ++farm.size;
                            return true;
                        });
                    });
    router.Register("Game/Farm/ExterminateVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo&, PlayerFarmInfo& farm) {
                            farm.hasVermin = false;
                            return true;
                        });
                    });
    router.Register("Game/Farm/ClrFriendVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo&, PlayerFarmInfo& farm) {
                            farm.friendVermin = 0;
                            return true;
                        });
                    });
    router.Register("Game/Farm/AddManureNormal.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto num = feature::IntField(r, "Num");
                        if (!num || *num < 1) return reply::Error(reply::c_request);
                        return FarmReply(r, s, [&](PlayerInfo&, PlayerFarmInfo& farm) {
                            if (farm.manureExp > INT32_MAX - *num) return false;
                            farm.manureExp += *num;
                            return true;
                        });
                    });
    router.Register("Game/Farm/AddManureSkill.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto itemID = feature::IntField(r, "ItemID");
                        if (!itemID) return reply::Error(reply::c_request);
                        return FarmReply(r, s, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
                            if (!TakeItem(player, *itemID, 1)) return false;
                            farm.manureItemID = *itemID;
                            return true;
                        });
                    });
    // Vermin thrown on a friend's farm: the friend's state is not kept here.
    router.Register("Game/Farm/ThrowVermin.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session&) {
                        if (!feature::IntField(r, "FarmID")) return reply::Error(reply::c_request);
                        return feature::FixtureReply(devData, "Game/Farm/ThrowVermin.php");
                    });
}
