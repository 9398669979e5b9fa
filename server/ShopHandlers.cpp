#include <algorithm>

#include "data/MonsterLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "shop/ShopTransactionRecords.h"
#include "summon/SummonTransactionRecords.h"

namespace {

using namespace game_rules;
using PurchaseList = RecordList<PlayerShopInfo> DevServerState::*;

// Stones one summoned monster costs on this server.
constexpr int c_summonStones = 5;

// Pays `amount` in gold or stones; false (nothing taken) when the player holds less.
bool Pay(PlayerInfo& player, eObjectType currency, std::int64_t amount) {
    if (PlayerLogic::GetObjectNum(player, currency, 0) < amount) return false;
    if (currency == eObjectType::GM)
        player.AddGM(static_cast<int>(-amount));
    else
        player.AddRM(static_cast<int>(-amount));
    return true;
}

// A purchase: the price times the count in gold or stones, kept in the player's purchase list of
// that shop.
std::string Buy(const ApiRequest& request, Session& session, eObjectType currency, PurchaseList list) {
    auto purchase = std::make_shared<PlayerShopInfo>();
    purchase->UserID = session.user->userID;
    const std::pair<const char*, int PlayerShopInfo::*> fields[] = {
        {"Category", &PlayerShopInfo::Category}, {"SyouhinID", &PlayerShopInfo::SyouhinID},
        {"Price", &PlayerShopInfo::Price},       {"Num", &PlayerShopInfo::Num},
        {"Sale", &PlayerShopInfo::Sale},         {"ID", &PlayerShopInfo::ID},
        {"BuyNum", &PlayerShopInfo::BuyNum}};
    for (auto [name, field] : fields) {
        auto value = feature::IntField(request, name);
        if (!value) return reply::Error(reply::c_request);
        (*purchase).*field = *value;
    }
    const std::string* purchaseID = request.form.Last("PurchaseID");
    if (!purchaseID || !request.form.Last("BuyDate")) return reply::Error(reply::c_request);
    purchase->PurchaseID = *purchaseID;
    purchase->BuyDate = Now();
    const std::int64_t cost = static_cast<std::int64_t>(purchase->Price) * purchase->BuyNum;
    if (cost < 0 || purchase->BuyNum < 1) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        if (!Pay(player, currency, cost)) return feature::c_notAllowed;
        (state.*list).push_back(purchase);
        return 0;
    });
    return reply::Error(code);
}

template <class Response>
std::string Purchases(Session& session, PurchaseList list) {
    Response answer;
    auto read = ReadPlayer(session, session.user->userID,
                           [&](PlayerInfo&, DevServerState& state) { answer.info = state.*list; });
    if (!read) return reply::Error(reply::c_uuid);
    return *read != 0 ? reply::Error(*read) : feature::TypedReply(answer);
}

// The prize pool of the summon fixture.
struct SummonPool {
    std::vector<int> prizeMonsterIDList;
    FIELDS(prizeMonsterIDList)
};

// Summons monsters from the fixture's prize pool in turn, paying stones; each is made as the
// game makes a new monster.
std::string Summon(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto summon = feature::RequestObject(request);
    if (!summon) return reply::Error(reply::c_request);
    // Out of 32 bits is refused, never cut down: 2^32 + 1 monsters is not one.
    const int summonID = feature::IntMember(*summon, "summonID").value_or(-1);
    const int count = feature::IntMember(*summon, "summonCount").value_or(0);
    if (summonID < 0 || count < 1 || count > 11 || !summon->contains("weekIndex"))
        return reply::Error(reply::c_request);
    std::vector<int> pool;
    if (auto fixture = feature::Fixture<SummonPool>(devData, "Game/Summon/Summon.php"))
        pool = fixture->prizeMonsterIDList;
    if (pool.empty()) pool = {30};
    SummonResponse answer;
    answer.winPrizeInfoList.emplace();
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        if (!Pay(player, eObjectType::RM, static_cast<std::int64_t>(c_summonStones) * count))
            return feature::c_notAllowed;
        for (int i = 0; i < count; ++i) {
            const int monsterID =
                pool[(static_cast<size_t>(summonID) + static_cast<size_t>(i)) % pool.size()];
            std::shared_ptr<PlayerMonsterInfo> monster;
            {
                auto lock = LockGenerator();  // the new monster's favourite feed is drawn
                monster = AddNewMonster(player, monsterID);
            }
            if (!monster) return c_refused;
            answer.addPlayerMonsterInfoList.push_back(monster);
            answer.winPrizeInfoList->push_back(SummonResponse::PrizeInfo{monsterID, 0, false});
        }
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

}  // namespace

void RegisterShopHandlers(Router& router, const std::filesystem::path& devData) {
    for (const char* path : {"Game/Shop/StoneShopItemList.php", "Game/Shop/GoldShopItemList.php",
                             "Game/Shop/GetList_Exchange.php", "Game/Summon/GetPickupList.php",
                             "Game/Summon/GetSummonMast.php", "Game/Purchase/GetProductIDList.php"})
        feature::RegisterFixture(router, devData, path);
    router.Register("Game/Shop/BuyGoldShopItem.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return Buy(r, s, eObjectType::GM, &DevServerState::goldShopPurchases);
                    });
    router.Register("Game/Shop/BuyStoneShopItem.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) {
                        return Buy(r, s, eObjectType::RM, &DevServerState::stoneShopPurchases);
                    });
    router.Register("Game/Player/GetPlayerGoldShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) {
                        return Purchases<PlayerGoldShopResponse>(s, &DevServerState::goldShopPurchases);
                    });
    router.Register("Game/Player/GetPlayerStoneShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) {
                        return Purchases<PlayerStoneShopResponse>(s, &DevServerState::stoneShopPurchases);
                    });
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
