#include <algorithm>

#include "data/MonsterLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "shop/ShopTransactionRecords.h"

namespace {

using namespace game_rules;
using PurchaseList = RecordList<PlayerShopInfo> DevServerState::*;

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

}  // namespace

void RegisterShopHandlers(Router& router, const std::filesystem::path& devData) {
    for (const char* path : {"Game/Shop/StoneShopItemList.php", "Game/Shop/GoldShopItemList.php",
                             "Game/Shop/GetList_Exchange.php", "Game/Purchase/GetProductIDList.php"})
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
}
