#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

namespace {

using feature::Json;

// Runs `change` on the player's farm of the request's FarmID; 103 for a missing field, 10001
// for a farm the player does not have (or one `change` refuses).
std::string OnFarm(const ApiRequest& request, Session& session,
                   const std::function<bool(Json& player, Json& farm)>& change,
                   const reply::Json& answer = {}) {
    auto farmID = feature::IntField(request, "FarmID");
    if (!farmID) return reply::Error(reply::c_request);
    bool done = false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        for (Json& farm : feature::ListAt(player, "farmList")) {
            if (feature::IntAt(farm, "farmID") != *farmID) continue;
            done = change(player, farm);
            return done;
        }
        return false;
    });
    if (!done) return reply::Error(feature::c_notAllowed);
    reply::Json result{{"Error", 0}};
    if (answer.is_object()) result.update(answer);
    return reply::Text(result);
}

std::string UpdateFarmPlant(const ApiRequest& request, Session& session) {
    auto itemID = feature::IntField(request, "ItemID");
    auto num = feature::IntField(request, "Num");
    const std::string* localTime = request.form.Last("LocalPlantTime");
    if (!itemID || !num || *num < 1 || !localTime) return reply::Error(reply::c_request);
    return OnFarm(
        request, session,
        [&](Json& player, Json& farm) {
            if (!feature::TakeItem(player, *itemID, *num)) return false;
            Json& plants = feature::ListAt(farm, "plantList");
            for (int i = 0; i < *num; ++i)
                plants.push_back(Json{{"userID", session.user->userID},
                                      {"farmID", feature::IntAt(farm, "farmID")},
                                      {"itemID", *itemID},
                                      {"serverPlantTime", feature::NowText()},
                                      {"localPlantTime", *localTime},
                                      {"condition", 0}});
            return true;
        },
        reply::Json{{"verminData", {{"hasVermin", false}, {"verminAppearTime", ""}}}});
}

// Every plant gives back one of its item; the farm gains one experience per plant.
std::string HarvestFarmPlant(const ApiRequest& request, Session& session) {
    reply::Json itemSet = reply::Json::array();
    int farmExp = 0;
    std::string text = OnFarm(request, session, [&](Json& player, Json& farm) {
        Json& plants = feature::ListAt(farm, "plantList");
        for (const Json& plant : plants) {
            int itemID = feature::IntAt(plant, "itemID");
            feature::AddItem(player, itemID, 1);
            itemSet.push_back(reply::Json{{"itemID", itemID}, {"itemNum", 1}});
        }
        farm["farmExp"] = feature::IntAt(farm, "farmExp") + static_cast<int>(plants.size());
        farmExp = farm["farmExp"];
        plants = Json::array();
        return true;
    });
    if (reply::Json::parse(text).value("Error", 0) != 0) return text;
    return reply::Text(reply::Json{
        {"Error", 0},
        {"harvestData", {{"itemSet", itemSet}, {"farmExp", farmExp}, {"isDropSkillItem", false}}}});
}

}  // namespace

void RegisterFarmHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Farm/UpdateFarmPlant.php", Router::eFields::Common, UpdateFarmPlant);
    router.Register("Game/Farm/HarvestFarmPlant.php", Router::eFields::Common, HarvestFarmPlant);
    router.Register("Game/Farm/ExpandFarmSize.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return OnFarm(r, s, [](Json&, Json& farm) {
                            farm["size"] = feature::IntAt(farm, "size") + 1;
                            return true;
                        });
                    });
    router.Register("Game/Farm/ExterminateVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return OnFarm(r, s, [](Json&, Json& farm) {
                            farm["hasVermin"] = false;
                            return true;
                        });
                    });
    router.Register("Game/Farm/ClrFriendVermin.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return OnFarm(r, s, [](Json&, Json& farm) {
                            farm["friendVermin"] = 0;
                            return true;
                        });
                    });
    router.Register("Game/Farm/AddManureNormal.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto num = feature::IntField(r, "Num");
                        if (!num || *num < 1) return reply::Error(reply::c_request);
                        return OnFarm(r, s, [&](Json&, Json& farm) {
                            farm["manureExp"] = feature::IntAt(farm, "manureExp") + *num;
                            return true;
                        });
                    });
    router.Register("Game/Farm/AddManureSkill.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        auto itemID = feature::IntField(r, "ItemID");
                        if (!itemID) return reply::Error(reply::c_request);
                        return OnFarm(r, s, [&](Json& player, Json& farm) {
                            if (!feature::TakeItem(player, *itemID, 1)) return false;
                            farm["manureItemID"] = *itemID;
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
