#include <algorithm>

#include "data/ItemDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/core/Random.h"
#include "farm/FarmLogic.h"
#include "farm/FarmTransactionRecords.h"
#include "farm/ManureMasterInfo.h"
#include "frame/JsonWrapper.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"

// The farm as the server keeps it: growth runs on the server's clock (which tests may move on),
// vermin and yields are drawn from the seeded generator, and every change is checked against
// what the player holds.
namespace {

using namespace game_rules;
using FarmChange = std::function<bool(PlayerInfo& player, PlayerFarmInfo& farm)>;

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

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
    if (num < 1 || PlayerLogic::GetObjectNum(player, eObjectType::Item, itemID) < num) return false;
    player.RemoveItem(itemID, num);
    return true;
}

// When the farm's planting is ripe by the server's clock; none when nothing grows.
std::optional<engine::DateTime> RipeAt(const PlayerFarmInfo& farm) {
    if (farm.plantList.empty() || !farm.plantList.front()) return std::nullopt;
    const PlayerFarmPlantInfo& first = *farm.plantList.front();
    const int num = static_cast<int>(farm.plantList.size());
    return first.serverPlantTime.AddSeconds(FarmLogic::GrowthSeconds(first.itemID, num));
}

bool VerminCame(const PlayerFarmInfo& farm) {
    return farm.hasVermin && Now() >= farm.verminAppearTime;
}

std::string UpdateFarmPlant(const ApiRequest& request, Session& session) {
    auto itemID = feature::IntField(request, "ItemID");
    auto num = feature::IntField(request, "Num");
    const std::string* localText = request.form.Last("LocalPlantTime");
    auto localTime = localText ? engine::DateTime::ParseExact(*localText, kTimeFormat) : std::nullopt;
    if (!itemID || !num || *num < 1 || !localTime) return reply::Error(reply::c_request);
    auto vermin = std::make_shared<UpdateFarmPlantData>();
    int code = OnFarm(request, session, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
        auto feed = ItemDataManager::Instance()->GetFeedMasterInfo(*itemID);
        auto sizeMast = FarmLogic::GetFarmSizeMasterInfo(farm.size);
        if (!feed || !sizeMast || !farm.plantList.empty() || farm.farmRank < feed->farmRank ||
            *num > FarmLogic::CalcFarmPlantNum(*sizeMast) ||
            PlayerLogic::GetObjectNum(player, eObjectType::Item, *itemID) < *num)
            return false;
        const engine::DateTime now = Now();
        // Half the plantings get vermin, somewhere in the middle of their growth.
        const int growth = FarmLogic::GrowthSeconds(*itemID, *num);
        {
            auto lock = LockGenerator();
            vermin->hasVermin = engine::Random::Range(0, 2) == 1;
            vermin->verminAppearTime =
                (vermin->hasVermin
                     ? now.AddSeconds(growth * static_cast<double>(engine::Random::Range(0.2f, 0.8f)))
                     : now)
                    .ToString(kTimeFormat);
        }
        // Planted as the client plants on this answer; only the server knows its own clock's
        // planting time, which ripeness counts from.
        if (!FarmLogic::UpdatePlayerFarmPlantInfo(player, farm.farmID, *itemID, *num, *localTime,
                                                  vermin->hasVermin, vermin->verminAppearTime))
            return false;
        for (const auto& plant : farm.plantList) plant->serverPlantTime = now;
        return true;
    });
    if (code != 0) return reply::Error(code);
    UpdateFarmPlantResponse answer;
    answer.verminData = vermin;
    return feature::TypedReply(answer);
}

// Only a ripe planting is harvested. Each plant gives one of its item; vermin left on the farm
// halve the yield, an exterminated farm gives one more per plant. The soil loses one experience
// per plant (never below its rank's start), and a skill manure set on the farm is used up for one
// of its skill feed.
std::string HarvestFarmPlant(const ApiRequest& request, Session& session) {
    auto harvest = std::make_shared<HarvestFarmPlantData>();
    harvest->itemSet.emplace();
    int code = OnFarm(request, session, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
        auto ripeAt = RipeAt(farm);
        if (!ripeAt || Now() < *ripeAt) return false;
        const int plants = static_cast<int>(farm.plantList.size());
        const int itemID = farm.plantList.front()->itemID;
        int yield = plants;
        if (farm.plantCondition == eFarmPlantCondition::Good)
            yield = plants * 2;
        else if (VerminCame(farm))
            yield = std::max(1, plants / 2);
        player.AddItem(itemID, yield);
        harvest->itemSet->push_back(HarvestFarmPlantData_ItemSet{itemID, yield});
        // One harvest, whatever its yield; the home information brings the new progress.
        mission_progress::Count(player, eMissionTargetValue::PlantHarvestCount, 1);
        if (auto manure = ItemDataManager::Instance()->GetManureMasterInfo(farm.manureItemID);
            manure && manure->subCategory() == eManureCategory::SkillExp) {
            player.AddItem(manure->skillFeedItemID(), 1);
            harvest->itemSet->push_back(HarvestFarmPlantData_ItemSet{manure->skillFeedItemID(), 1});
            harvest->isDropSkillItem = true;
            farm.manureItemID = -1;
            farm.manureExp = 0;
        }
        auto rank = FarmLogic::GetFarmRankMasterInfo(farm.farmRank);
        farm.farmExp = std::max(rank ? rank->farmExpMin : 0, farm.farmExp - plants);
        harvest->farmExp = farm.farmExp;
        farm.plantList.clear();
        farm.hasVermin = false;
        farm.plantCondition = eFarmPlantCondition::None;
        return true;
    });
    if (code != 0) return reply::Error(code);
    HarvestFarmPlantResponse answer;
    answer.harvestData = harvest;
    return feature::TypedReply(answer);
}

// One size step at a time, paid with the price of the new size.
bool Expand(PlayerInfo& player, PlayerFarmInfo& farm) {
    auto next = FarmLogic::GetFarmSizeMasterInfo(farm.size + 1);
    if (farm.size >= FarmLogic::kMaxSize || !next || player.gm < next->expandPrice) return false;
    FarmLogic::ExpandFarmSize(player, farm.farmID);
    return true;
}

// Normal manure, one experience per piece, from the first normal manure the player holds enough
// of; filling the rank's gauge with a next rank moves the farm up to that rank's start.
bool AddManureNormal(PlayerInfo& player, PlayerFarmInfo& farm, int num) {
    auto rank = FarmLogic::GetFarmRankMasterInfo(farm.farmRank);
    if (!rank || num > rank->farmExpMax - farm.farmExp) return false;
    int itemID = 0;
    for (const auto& item : player.itemList) {
        auto manure = item ? ItemDataManager::Instance()->GetManureMasterInfo(item->itemID) : nullptr;
        if (manure && manure->subCategory() == eManureCategory::FarmExp && item->num >= num) {
            itemID = item->itemID;
            break;
        }
    }
    if (itemID == 0 || !TakeItem(player, itemID, num)) return false;
    auto nextRank = FarmLogic::GetFarmRankMasterInfo(farm.farmRank + 1);
    if (nextRank && farm.farmExp + num >= rank->farmExpMax) {
        farm.farmRank = nextRank->farmRank;
        farm.farmExp = nextRank->farmExpMin;
    } else {
        farm.farmExp = std::clamp(farm.farmExp + num, 0, rank->farmExpMax);
    }
    return true;
}

// One skill manure per farm at a time; it takes the `num` of its master.
bool AddManureSkill(PlayerInfo& player, PlayerFarmInfo& farm, int itemID) {
    auto* items = ItemDataManager::Instance();
    auto manure = items->GetManureMasterInfo(itemID);
    if (!manure || manure->subCategory() != eManureCategory::SkillExp) return false;
    if (items->GetItemMasterInfo(farm.manureItemID)) return false;
    if (!TakeItem(player, itemID, std::max(1, manure->num))) return false;
    farm.manureItemID = itemID;
    return true;
}

// Developer tool: the posted list replaces the player's items. Items without a master are
// dropped and counts are held to the item's maximum, as the player record would.
std::string TestUpdateItem(const ApiRequest& request, Session& session) {
    const std::string* text = request.form.Last("ItemInfo");
    if (!text) return reply::Error(reply::c_request);
    auto items = JsonWrapper::ToObject<RecordList<PlayerItemInfo>>(*text);
    if (!items) return reply::Error(reply::c_request);
    return reply::Error(ChangePlayer(session, [&](PlayerInfo& player) {
        player.itemList.clear();
        for (const auto& item : *items)
            if (item) player.AddItem(item->itemID, item->num);
        return 0;
    }));
}

}  // namespace

void RegisterFarmHandlers(Router& router, const std::filesystem::path& /*devData*/) {
    router.Register("Game/Farm/UpdateFarmPlant.php", Router::eFields::Common, UpdateFarmPlant);
    router.Register("Game/Farm/HarvestFarmPlant.php", Router::eFields::Common, HarvestFarmPlant);
    router.Register("Game/Farm/ExpandFarmSize.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return FarmReply(r, s, Expand); });
    // Vermin can be removed only once they have come; the harvest then goes well.
    router.Register("Game/Farm/ExterminateVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo& player, PlayerFarmInfo& farm) {
                            if (!VerminCame(farm) || farm.plantList.empty()) return false;
                            FarmLogic::ExterminateVermin(player, farm.farmID);
                            return true;
                        });
                    });
    // The vermin of the farm have come out.
    router.Register("Game/Farm/ThrowVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo& player, PlayerFarmInfo& farm) {
                            if (!VerminCame(farm)) return false;
                            FarmLogic::ThrowVermin(player, farm.farmID);
                            return true;
                        });
                    });
    router.Register("Game/Farm/ClrFriendVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return FarmReply(r, s, [](PlayerInfo& player, PlayerFarmInfo& farm) {
                            FarmLogic::ClrFriendVermin(player, farm.farmID);
                            return true;
                        });
                    });
    router.Register("Game/Farm/AddManureNormal.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto num = feature::IntField(r, "Num");
                        if (!num || *num < 1) return reply::Error(reply::c_request);
                        return FarmReply(r, s, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
                            return AddManureNormal(player, farm, *num);
                        });
                    });
    router.Register("Game/Farm/AddManureSkill.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto itemID = feature::IntField(r, "ItemID");
                        if (!itemID) return reply::Error(reply::c_request);
                        return FarmReply(r, s, [&](PlayerInfo& player, PlayerFarmInfo& farm) {
                            return AddManureSkill(player, farm, *itemID);
                        });
                    });
    router.Register("Game/Farm/TestUpdateItem.php", Router::eFields::Common, TestUpdateItem);
}
