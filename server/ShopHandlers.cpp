#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

namespace {

using feature::Json;

// Stones one summoned monster costs on this server.
constexpr int c_summonStones = 5;

Json& DevState(Json& player) {
    Json& state = player["devserver"];
    if (!state.is_object()) state = Json::object();
    return state;
}

// A purchase: the price times the count in gold ("gm") or stones ("rm"), kept in the player's
// purchase list of that shop.
std::string Buy(const ApiRequest& request, Session& session, const char* currency, const char* listKey) {
    Json purchase = Json::object();
    purchase["UserID"] = session.user->userID;
    for (const char* name : {"Category", "SyouhinID", "Price", "Num", "Sale", "ID", "BuyNum"}) {
        auto value = feature::IntField(request, name);
        if (!value) return reply::Error(reply::c_request);
        purchase[name] = *value;
    }
    const std::string* purchaseID = request.form.Last("PurchaseID");
    if (!purchaseID || !request.form.Last("BuyDate")) return reply::Error(reply::c_request);
    purchase["PurchaseID"] = *purchaseID;
    purchase["BuyDate"] = feature::NowText();
    long long cost = static_cast<long long>(purchase["Price"].get<int>()) * purchase["BuyNum"].get<int>();
    if (cost < 0 || purchase["BuyNum"].get<int>() < 1) return reply::Error(reply::c_request);
    bool paid = false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        if (feature::IntAt(player, currency) < cost) return false;
        feature::AddCurrency(player, currency, -static_cast<int>(cost));
        feature::ListAt(DevState(player), listKey).push_back(purchase);
        paid = true;
        return true;
    });
    return paid ? reply::Error(0) : reply::Error(feature::c_notAllowed);
}

std::string Purchases(Session& session, const char* listKey) {
    Json list = Json::array();
    if (auto player = session.db.LoadPlayer(session.user->userID))
        list = feature::ListAt(DevState(*player), listKey);
    return reply::Text(reply::Json{{"Error", 0}, {"info", list}});
}

// Summons monsters from the fixture's prize pool in turn, paying stones.
std::string Summon(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto summon = feature::RequestObject(request);
    if (!summon) return reply::Error(reply::c_request);
    int summonID = feature::IntAt(*summon, "summonID", -1);
    int count = feature::IntAt(*summon, "summonCount", 0);
    if (summonID < 0 || count < 1 || count > 11 || !summon->contains("weekIndex"))
        return reply::Error(reply::c_request);
    auto fixture = Json::parse(feature::FixtureReply(devData, "Game/Summon/Summon.php"));
    Json pool = fixture.value("prizeMonsterIDList", Json::array());
    if (!pool.is_array() || pool.empty()) pool = Json::array({30});
    Json prizes = Json::array(), added = Json::array();
    bool paid = false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        if (feature::IntAt(player, "rm") < c_summonStones * count) return false;
        feature::AddCurrency(player, "rm", -c_summonStones * count);
        Json& monsters = feature::ListAt(player, "monsterList");
        int nextID = 1;
        for (const Json& monster : monsters)
            nextID = std::max(nextID, feature::IntAt(monster, "playerMonsterID") + 1);
        for (int i = 0; i < count; ++i) {
            int monsterID = pool[static_cast<size_t>(summonID + i) % pool.size()].get<int>();
            Json monster{{"userID", session.user->userID},
                         {"playerMonsterID", nextID++},
                         {"monsterID", monsterID},
                         {"level", 1}};
            monsters.push_back(monster);
            added.push_back(monster);
            prizes.push_back(Json{{"monsterID", monsterID},
                                  {"additionalPassiveSkillID", 0},
                                  {"isAdditionalPassiveSkillBigWin", false}});
        }
        paid = true;
        return true;
    });
    if (!paid) return reply::Error(feature::c_notAllowed);
    return reply::Text(reply::Json{
        {"Error", 0}, {"result", 0}, {"winPrizeInfoList", prizes}, {"addPlayerMonsterInfoList", added}});
}

}  // namespace

void RegisterShopHandlers(Router& router, const std::filesystem::path& devData) {
    for (const char* path : {"Game/Shop/StoneShopItemList.php", "Game/Shop/GoldShopItemList.php",
                             "Game/Shop/GetList_Exchange.php", "Game/Summon/GetPickupList.php",
                             "Game/Summon/GetSummonMast.php", "Game/Purchase/GetProductIDList.php"})
        feature::RegisterFixture(router, devData, path);
    router.Register("Game/Shop/BuyGoldShopItem.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return Buy(r, s, "gm", "goldShopPurchases"); });
    router.Register("Game/Shop/BuyStoneShopItem.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return Buy(r, s, "rm", "stoneShopPurchases"); });
    router.Register("Game/Player/GetPlayerGoldShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) { return Purchases(s, "goldShopPurchases"); });
    router.Register("Game/Player/GetPlayerStoneShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) { return Purchases(s, "stoneShopPurchases"); });
    router.Register("Game/Shop/DirectStonePurchase.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session&) {
                        if (!r.form.Last("PurchaseID")) return reply::Error(reply::c_request);
                        return feature::FixtureReply(devData, "Game/Shop/DirectStonePurchase.php");
                    });
    router.Register("Game/Shop/Buy_Exchange.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session&) {
                        if (!r.form.Last("ExchangeID") || !feature::IntField(r, "Num"))
                            return reply::Error(reply::c_request);
                        return feature::FixtureReply(devData, "Game/Shop/Buy_Exchange.php");
                    });
    router.Register("Game/Summon/Summon.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return Summon(r, s, devData); });
    for (const char* path : {"Game/Summon/DrawBoxSummon.php", "Game/Summon/ResetBoxSummonPrize.php"})
        router.Register(path, Router::eFields::Common,
                        [devData, p = std::string(path)](const ApiRequest& r, Session&) {
                            auto box = feature::RequestObject(r);
                            if (!box || !box->contains("boxSummonID")) return reply::Error(reply::c_request);
                            return feature::FixtureReply(devData, p);
                        });
}
