/*
 * Serves the shop paths of the game API: product lists, purchases for gold, stones or rings, item
 * exchanges and the player's purchase records. A buying handler reads the form, finds the product
 * in the server's own list and then does the limit, balance and room checks together with the
 * change inside one ChangePlayer callback. Goods are handed out by Give before the price is taken,
 * so a product refused for lack of room costs nothing. Gold and stone purchases answer with a
 * plain error code, where 0 means success, while rings and exchanges carry the shop's refusals in
 * internalError of a typed reply.
 */
#include <algorithm>

#include "data/MonsterLogic.h"
#include "data/PayServiceDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "shop/ShopTransactionRecords.h"
#include "shop/ShopUtil.h"

namespace {

using namespace game_rules;
using PurchaseList = RecordList<PlayerShopInfo> DevServerState::*;

// The stone currency's shortage code: the client offers the stone store.
constexpr int c_stonesShort = 40007;

// Pays `amount` in gold or stones; false (nothing taken) when the player holds less.
bool Pay(PlayerInfo& player, eObjectType currency, std::int64_t amount) {
    // The amount must not be negative: a negative one would pass this test and be added to the
    // balance. Any currency but GM is taken from the stones.
    if (PlayerLogic::GetObjectNum(player, currency, 0) < amount) return false;
    if (currency == eObjectType::GM)
        player.AddGM(static_cast<int>(-amount));
    else
        player.AddRM(static_cast<int>(-amount));
    return true;
}

// The shop code of a product that does not fit: the expansions name their limit.
int NoRoomCode(eObjectType category, int productId) {
    // The three expansions share the category Etc, so only there does the product id choose the
    // code; everything else is plain overcapacity.
    if (category != eObjectType::Etc) return ShopUtil::ERROR_OVERCAPACITY;
    if (productId == ShopUtil::kExpandMonsterSlotID) return ShopUtil::ERROR_EXTEND_MONSTERSLOT;
    if (productId == ShopUtil::kExpandFriendNumID) return ShopUtil::ERROR_EXTEND_FRIENDNUM;
    if (productId == ShopUtil::kExpandPartyCostID) return ShopUtil::ERROR_EXTEND_PARTYCOST;
    return ShopUtil::ERROR_OVERCAPACITY;
}

// Gives `count` times `num` units of a product; monsters are made here and listed in `made`.
// A product that does not fit gives nothing and answers its shop code.
int Give(PlayerInfo& player, eObjectType category, int productId, int num, int count,
         RecordList<PlayerMonsterInfo>* made) {
    // Multiplied in 64 bits and held against the currency maximum before anything is narrowed to
    // int: num 5 and count 3 make 15 units, while a huge count is refused instead of wrapping
    // round.
    const std::int64_t units = static_cast<std::int64_t>(num) * count;
    if (num < 1 || count < 1 || units > ShopUtil::kCurrencyMax) return ShopUtil::ERROR_UNKNOWN;
    // Stones skip the room test. Monsters need one place per count, matching the loop below, and
    // other goods need room for all their units.
    const bool fits =
        category == eObjectType::RM || ShopUtil::FreeSpaceOf(player, category, productId, player.rm) >=
                                           (category == eObjectType::Monster ? count : units);
    if (!fits) return NoRoomCode(category, productId);
    if (category == eObjectType::RM) {
        player.AddRM(static_cast<int>(units));
    } else if (category == eObjectType::Monster) {
        auto lock = LockGenerator();  // a new monster's favourite feed is drawn
        for (int i = 0; i < count; ++i) {
            auto monster = AddNewMonster(player, productId);
            if (!monster) return ShopUtil::ERROR_ADDMONSTER;
            if (made) made->push_back(monster);
        }
    } else {
        ShopUtil::GiveTo(player, category, productId, static_cast<int>(units));
    }
    return 0;
}

// A purchase of a listed product at its listed price, paid in gold or stones, within its limit
// and the player's room; kept in the player's purchase list of that shop.
template <class ListResponse>
std::string Buy(const ApiRequest& request, Session& session, const std::filesystem::path& devData,
                const char* listPath, eObjectType currency, PurchaseList list) {
    // This record is filled from the form, compared with the listed product and finally stored in
    // the player's list, where the limit check of later purchases reads it.
    auto purchase = std::make_shared<PlayerShopInfo>();
    purchase->UserID = session.user->userID;
    const std::pair<const char*, int PlayerShopInfo::*> fields[] = {
        {"Category", &PlayerShopInfo::Category}, {"SyouhinID", &PlayerShopInfo::SyouhinID},
        {"Price", &PlayerShopInfo::Price},       {"Num", &PlayerShopInfo::Num},
        {"Sale", &PlayerShopInfo::Sale},         {"ID", &PlayerShopInfo::ID},
        {"BuyNum", &PlayerShopInfo::BuyNum}};
    // Every field of the table must be present as an integer; one missing or malformed field
    // refuses the request before the shop list is read.
    for (auto [name, field] : fields) {
        auto value = feature::IntField(request, name);
        if (!value) return reply::Error(reply::c_request);
        (*purchase).*field = *value;
    }
    const std::string* purchaseID = request.form.Last("PurchaseID");
    if (!purchaseID || !request.form.Last("BuyDate")) return reply::Error(reply::c_request);
    purchase->PurchaseID = *purchaseID;
    // The form must carry BuyDate, but its value is not used: the stored date is the server's
    // clock.
    purchase->BuyDate = Now();
    // A count below 1 or a negative price would make the cost zero or negative, and Pay relies on
    // it not being negative.
    if (purchase->BuyNum < 1 || purchase->Price < 0) return reply::Error(reply::c_request);
    // The product as listed: the request must name it as the player was shown it.
    std::shared_ptr<ShopMasterInfo> product;
    if (auto shop = feature::Fixture<ListResponse>(devData, listPath); shop && shop->info)
        for (const auto& p : *shop->info)
            if (p && p->ID == purchase->ID) product = p;
    // A client that still shows an old price, quantity or product gets a refusal here, so the
    // player never pays a price other than the one shown.
    if (!product || product->Enable == 0 || product->Category != purchase->Category ||
        product->SyouhinID != purchase->SyouhinID || product->PurchaseID != purchase->PurchaseID ||
        product->Price != purchase->Price || product->Num != purchase->Num)
        return reply::Error(ShopUtil::ERROR_UNKNOWN);
    // The listed price times the count, in 64 bits so that a large BuyNum cannot overflow: price
    // 100 and BuyNum 3 cost 300.
    const std::int64_t cost = static_cast<std::int64_t>(product->Price) * purchase->BuyNum;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        // A negative limit means no limit, and 0 lets nothing be bought. The units already bought
        // are summed from the stored purchases: with a limit of 5 and 4 bought, a BuyNum of 1
        // passes and 2 is refused.
        if (product->Limit >= 0) {
            std::int64_t bought = 0;
            for (const auto& p : state.*list)
                if (p && p->ID == product->ID) bought += p->BuyNum;
            if (bought + purchase->BuyNum > product->Limit) return ShopUtil::ERROR_LIMITOVER;
        }
        // The balance is tested before Give, because nothing may be handed out that cannot be paid
        // for. The two currencies have different shortage codes.
        if (PlayerLogic::GetObjectNum(player, currency, 0) < cost)
            return currency == eObjectType::GM ? ShopUtil::ERROR_CANNOTPAY : c_stonesShort;
        if (int refused = Give(player, static_cast<eObjectType>(product->Category), product->SyouhinID,
                               product->Num, purchase->BuyNum, nullptr))
            return refused;
        // The balance test above already covers this cost, so the result of Pay needs no check.
        Pay(player, currency, cost);
        (state.*list).push_back(purchase);
        return 0;
    });
    // Code 0 is the success reply of this path; the client gets no list back.
    return reply::Error(code);
}

template <class Response>
std::string Purchases(Session& session, PurchaseList list) {
    // Response is the reply type of the shop whose list is passed; the records are copied into it
    // while the player's state is open for reading.
    Response answer;
    auto read = ReadPlayer(session, session.user->userID,
                           [&](PlayerInfo&, DevServerState& state) { answer.info = state.*list; });
    // No value at all means the player could not be read, which is kept apart from a read that
    // returned an error code.
    if (!read) return reply::Error(reply::c_uuid);
    return *read != 0 ? reply::Error(*read) : feature::TypedReply(answer);
}

// Stones spent on a priced service at the pay-service master's price.
std::string DirectStonePurchase(const ApiRequest& request, Session& session) {
    // Only the service's id is taken from the form; the price comes from the master, so a price
    // sent by the client has no effect.
    const std::string* purchaseID = request.form.Last("PurchaseID");
    if (!purchaseID) return reply::Error(reply::c_request);
    std::shared_ptr<const PayServiceMasterInfo> service;
    if (const auto& list = PayServiceDataManager::Instance()->GetPayServiceMasterInfoList())
        for (const auto& s : *list)
            if (s && s->productID == *purchaseID) service = s;
    // A code no service has is the feature's refusal, which the stone use shows as an error.
    if (!service || service->price < 0) return reply::Error(ShopUtil::ERROR_UNKNOWN);
    // Only the stones change here: no goods are given and no purchase is recorded.
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        return Pay(player, eObjectType::RM, service->price) ? 0 : c_stonesShort;
    });
    return reply::Error(code);
}

// One ring shop product for its rings; the shop's own refusals travel in internalError.
std::string BuyRing(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    const std::string* purchaseID = request.form.Last("PurchaseID");
    if (!purchaseID) return reply::Error(reply::c_request);
    std::shared_ptr<RingShopMasterInfo> product;
    if (auto shop = feature::Fixture<RingShopResponse_GetProductList>(devData, "Game/Shop/GetList_Ring.php");
        shop && shop->info)
        for (const auto& p : *shop->info)
            if (p && p->PurchaseID == *purchaseID) product = p;
    RingShopResponse_Buy answer;
    // A product that is unknown, disabled or has a negative price is the shop's refusal, so it is
    // answered before the player is touched. The price test also keeps AddRing below from adding
    // rings.
    if (!product || product->Enable == 0 || product->PayNum < 0) {
        answer.internalError = ShopUtil::ERROR_UNKNOWN;
        return feature::TypedReply(answer);
    }
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Shop refusals return 0 from this callback, since a non-zero code would replace the typed
        // reply with a plain error; the reason is left in internalError instead.
        if (player.ring < product->PayNum) {
            answer.internalError = ShopUtil::ERROR_CANNOTPAY;
            return 0;
        }
        // One product per request, hence the count of 1. New monsters go straight into the reply's
        // list, and the rings are taken only after Give has succeeded.
        answer.internalError = Give(player, static_cast<eObjectType>(product->Category), product->ProductID,
                                    product->Num, 1, &answer.addPlayerMonsterInfoList);
        if (answer.internalError != 0) return 0;
        player.AddRing(-product->PayNum);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    if (answer.internalError != 0) answer.addPlayerMonsterInfoList.clear();
    return feature::TypedReply(answer);
}

// The exchange list with each limited entry's exchanges left for this player.
std::string ExchangeList(Session& session, const std::filesystem::path& devData) {
    auto list =
        feature::Fixture<ItemExchangeResponse_GetProductList>(devData, "Game/Shop/GetList_Exchange.php");
    if (!list) return reply::Error(reply::c_db);
    // The limits in the reply are lowered by what this player has already exchanged: a limit of 5
    // with 3 done is sent as 2. Entries with a limit of 0 or less go out unchanged, and a limit
    // now below the count is sent as 0, not as a negative number.
    auto read = ReadPlayer(session, session.user->userID, [&](PlayerInfo&, DevServerState& state) {
        if (!list->info) return;
        for (const auto& entry : *list->info)
            for (const auto& done : state.exchangeCounts)
                if (entry && done && entry->Limit > 0 && done->ExchangeID == entry->ExchangeID)
                    entry->Limit = std::max(0, entry->Limit - done->count);
    });
    if (!read) return reply::Error(reply::c_uuid);
    return *read != 0 ? reply::Error(*read) : feature::TypedReply(*list);
}

// `Num` exchanges of one entry, paid in items; refusals travel in internalError.
std::string Exchange(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    // A missing id or a malformed Num is a bad request, whereas a Num below 1 is answered further
    // down as a shop refusal.
    const std::string* exchangeID = request.form.Last("ExchangeID");
    auto count = feature::IntField(request, "Num");
    if (!exchangeID || !count) return reply::Error(reply::c_request);
    std::shared_ptr<ItemExchangeMasterInfo> entry;
    if (auto list =
            feature::Fixture<ItemExchangeResponse_GetProductList>(devData, "Game/Shop/GetList_Exchange.php");
        list && list->info)
        for (const auto& e : *list->info)
            if (e && e->ExchangeID == *exchangeID) entry = e;
    ItemExchangeResponse_Exchange answer;
    // PayNum must be at least 1, so an exchange is never free and the price below is always
    // positive.
    if (!entry || entry->Enable == 0 || entry->PayNum < 1 || *count < 1) {
        answer.internalError = ShopUtil::ERROR_UNKNOWN;
        return feature::TypedReply(answer);
    }
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        // Stays empty when the player has never exchanged this entry; the record is then made only
        // after the exchange has succeeded, so a refusal leaves no counter behind.
        std::shared_ptr<ExchangeCount> done;
        for (const auto& d : state.exchangeCounts)
            if (d && d->ExchangeID == entry->ExchangeID) done = d;
        const int made = done ? done->count : 0;
        // Summed in 64 bits, as the count comes from the client. With a limit of 5 and 3 made, 2
        // more pass and 3 are refused; a negative limit is no limit.
        if (entry->Limit >= 0 && static_cast<std::int64_t>(made) + *count > entry->Limit) {
            answer.internalError = ShopUtil::ERROR_LIMITOVER;
            return 0;
        }
        // PayNum 10 and Num 3 cost 30. The test against the currency maximum comes first, so the
        // casts to int further down cannot cut the price.
        const std::int64_t price = static_cast<std::int64_t>(entry->PayNum) * *count;
        const auto payCategory = static_cast<eObjectType>(entry->PayCategory);
        if (price > ShopUtil::kCurrencyMax ||
            PlayerLogic::GetObjectNum(player, payCategory, entry->PayID) < price) {
            answer.internalError = ShopUtil::ERROR_CANNOTPAY;
            return 0;
        }
        // Room is judged while the player still holds the payment, because the price is taken only
        // after Give has succeeded.
        answer.internalError = Give(player, static_cast<eObjectType>(entry->Category), entry->SyouhinID,
                                    entry->Num, *count, &answer.addPlayerMonsterInfoList);
        if (answer.internalError != 0) return 0;
        // Stones are taken through AddRM, as in Pay; any other payment goes through TakeFrom with
        // its category and id.
        if (payCategory == eObjectType::RM)
            player.AddRM(static_cast<int>(-price));
        else
            ShopUtil::TakeFrom(player, payCategory, entry->PayID, static_cast<int>(price));
        if (!done) {
            done = std::make_shared<ExchangeCount>();
            done->ExchangeID = entry->ExchangeID;
            state.exchangeCounts.push_back(done);
        }
        // The record is shared with exchangeCounts, so this also updates a record that was added
        // just above.
        done->count += *count;
        return 0;
    });
    if (code != 0) return reply::Error(code);
    if (answer.internalError != 0) answer.addPlayerMonsterInfoList.clear();
    return feature::TypedReply(answer);
}

}  // namespace

// The handlers are kept by the router after this call returns, so those that need devData capture
// their own copy. Each purchase path reads the same list file that its list path serves, which
// keeps what is shown and what is sold in step. The exchange list has a handler of its own because
// its limits depend on the player.
void RegisterShopHandlers(Router& router, const std::filesystem::path& devData) {
    for (const char* path : {"Game/Shop/StoneShopItemList.php", "Game/Shop/GoldShopItemList.php",
                             "Game/Shop/GetList_Ring.php", "Game/Purchase/GetProductIDList.php"})
        feature::RegisterFixture(router, devData, path);
    router.Register("Game/Shop/BuyGoldShopItem.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) {
                        return Buy<GoldShopResponse>(r, s, devData, "Game/Shop/GoldShopItemList.php",
                                                     eObjectType::GM, &DevServerState::goldShopPurchases);
                    });
    router.Register("Game/Shop/BuyStoneShopItem.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) {
                        return Buy<StoneShopResponse>(r, s, devData, "Game/Shop/StoneShopItemList.php",
                                                      eObjectType::RM, &DevServerState::stoneShopPurchases);
                    });
    router.Register("Game/Player/GetPlayerGoldShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) {
                        return Purchases<PlayerGoldShopResponse>(s, &DevServerState::goldShopPurchases);
                    });
    router.Register("Game/Player/GetPlayerStoneShopInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) {
                        return Purchases<PlayerStoneShopResponse>(s, &DevServerState::stoneShopPurchases);
                    });
    router.Register("Game/Shop/DirectStonePurchase.php", Router::eFields::Common, DirectStonePurchase);
    router.Register("Game/Shop/Buy_Ring.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return BuyRing(r, s, devData); });
    router.Register("Game/Shop/GetList_Exchange.php", Router::eFields::Common,
                    [devData](const ApiRequest&, Session& s) { return ExchangeList(s, devData); });
    router.Register("Game/Shop/Buy_Exchange.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return Exchange(r, s, devData); });
}
