// The devserver's shops: listed products at their listed prices, limits, room, rings and item
// exchanges, all kept in the stored record.
#include <gtest/gtest.h>

#include "ServerClient.h"
#include "support/DevServer.h"

namespace {

using Json = nlohmann::json;

// All tests share the one server started for the suite, so what they store outlives them. They
// stay independent because each creates its own users and compares only those users' gold, stones,
// rings, items and limits.
class ShopHandlersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    static void TearDownTestSuite() { s_Server.reset(); }

    // The fields are taken by value and the login's common fields go behind them, so a caller's
    // form stays unchanged and can be posted again.
    Json Post(const LoggedInUser& user, const std::string& path, ServerClient::Fields fields = {}) {
        for (auto& field : user.Common()) fields.push_back(field);
        return m_Client.PostJson("v1/" + path, fields);
    }
    // Reads the player from the server on each call, so an expectation on it checks what was
    // stored and not what a purchase reply claimed.
    Json Player(const LoggedInUser& user) {
        return Post(user, "Game/Player/GetPlayerInfo.php")["playerInfo"];
    }
    // The first home visit fills the box: 500 gold, 10 stones, 3 salves, 100 rings among others.
    void ReceivePresents(const LoggedInUser& user) {
        // The box is empty until this request has been answered, so it has to come before the
        // receipt. Neither reply is checked here; a failure shows in the balances the tests
        // compare later.
        Post(user, "Game/Home/GetHomeMainInfo.php");
        Post(user, "Game/PresentBox/ReceivePresent.php",
             {{"PresentIDList[]", "1"}, {"PresentIDList[]", "2"}, {"PresentIDList[]", "4"}});
    }
    // The purchase form of a listed product, as the client fills it from the list.
    static ServerClient::Fields BuyForm(const Json& product, int buyNum) {
        // The list holds some values as text and some as integers, while a form takes only text: a
        // price of 250 becomes "250", and a string passes as it is.
        auto text = [&](const char* key) {
            return product[key].is_string() ? product[key].get<std::string>()
                                            : std::to_string(product[key].get<int>());
        };
        // The order of the pairs matters to the gold test, which replaces the price by its
        // position.
        return {{"Category", text("Category")},
                {"SyouhinID", text("SyouhinID")},
                {"BuyDate", "01/01/0001 00:00:00"},
                {"Price", text("Price")},
                {"Num", text("Num")},
                {"Sale", text("Sale")},
                {"ID", text("ID")},
                {"PurchaseID", text("PurchaseID")},
                {"BuyNum", std::to_string(buyNum)}};
    }
    // Gives a null value when the list has no such ID. BuyForm throws on that, so a product
    // missing from the list fails the test instead of posting an empty form.
    static Json Product(const Json& list, int id) {
        for (const Json& p : list["info"])
            if (p["ID"] == id) return p;
        return Json();
    }
    // An item that is not in the list counts as 0, so differences also hold for a first purchase.
    static int ItemNum(const Json& player, int itemID) {
        for (const Json& item : player["itemList"])
            if (item["itemID"] == itemID) return item["num"];
        return 0;
    }

    static inline std::unique_ptr<DevServer> s_Server;
    // Built anew for each test from the running server, so the suite's set-up must have filled
    // s_Server before a test object is made.
    ServerClient m_Client{*s_Server};
};

// A new player has 1000 gold. Two purchases at 250 leave 500 and bring 2 x 3 = 6 salves; the
// refusals before and after them must change nothing.
TEST_F(ShopHandlersTest, GoldPurchasesTakeTheListedPriceWithinLimitAndGiveTheProduct) {
    LoggedInUser user = CreateAndLogin(m_Client);
    Json gold = Post(user, "Game/Shop/GoldShopItemList.php");
    ASSERT_EQ(gold["Error"], 0);
    ASSERT_GE(gold["info"].size(), 5u);
    const Json salves = Product(gold, 2);  // 3 salves for 250, at most 5 purchases
    ASSERT_EQ(salves["Limit"], 5);
    const int held = ItemNum(Player(user), 100002);

    ServerClient::Fields cheaper = BuyForm(salves, 1);
    // Index 3 is "Price" in the order BuyForm writes.
    cheaper[3].second = "1";  // a price other than the listed one is refused
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", cheaper)["Error"], 10000);
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", BuyForm(salves, 2))["Error"], 0);
    Json player = Player(user);
    EXPECT_EQ(player["gm"], 500);
    EXPECT_EQ(ItemNum(player, 100002), held + 6);

    // Four more would also cost 1000 with 500 left, so the code shows that the limit is judged
    // before the gold.
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", BuyForm(salves, 4))["Error"], 10002);  // 2 + 4 > 5
    // 2 + 3 = 5 just reaches the limit, which leaves the gold as the only reason to refuse.
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", BuyForm(salves, 3))["Error"], 10003);  // 750 > 500
    Json records = Post(user, "Game/Player/GetPlayerGoldShopInfo.php");
    // One record with a count of 2: the three refused purchases left no trace in it.
    ASSERT_EQ(records["info"].size(), 1u);
    EXPECT_EQ(records["info"][0]["BuyNum"], 2);
    EXPECT_EQ(records["info"][0]["ID"], 2);

    // The monster product is made on the server and kept in the stored record.
    const size_t monsters = Player(user)["monsterList"].size();
    EXPECT_EQ(Post(user, "Game/Shop/BuyGoldShopItem.php", BuyForm(Product(gold, 8), 1))["Error"], 0);
    EXPECT_EQ(Player(user)["monsterList"].size(), monsters + 1);
}

// The stones go from 10 to 7 for the service, to 2 for the monster and to 0 for the gold. The
// steps build on each other, so a changed price shifts the later balances.
TEST_F(ShopHandlersTest, StonePurchasesAndServicesSpendStonesOrAnswerTheShortage) {
    LoggedInUser user = CreateAndLogin(m_Client);
    Json stone = Post(user, "Game/Shop/StoneShopItemList.php");
    const Json monster = Product(stone, 11);  // one monster for 5 stones
    // Asked before the presents are received, so the shortage is certain. Stones have their own
    // shortage code, other than the 10003 for gold.
    EXPECT_EQ(Post(user, "Game/Shop/BuyStoneShopItem.php", BuyForm(monster, 1))["Error"], 40007);
    ReceivePresents(user);  // 10 stones

    // A priced service takes its master's price in stones.
    EXPECT_EQ(Post(user, "Game/Shop/DirectStonePurchase.php",
                   {{"PurchaseID", "vandrel.service.battlecontinue"}})["Error"],
              0);
    EXPECT_EQ(Player(user)["rm"], 7);
    EXPECT_EQ(Post(user, "Game/Shop/DirectStonePurchase.php", {{"PurchaseID", "no-such-service"}})["Error"],
              10000);

    const size_t monsters = Player(user)["monsterList"].size();
    EXPECT_EQ(Post(user, "Game/Shop/BuyStoneShopItem.php", BuyForm(monster, 1))["Error"], 0);
    Json player = Player(user);
    EXPECT_EQ(player["rm"], 2);
    EXPECT_EQ(player["monsterList"].size(), monsters + 1);
    // Only the monster is on record; the service paid for above is not counted among the shop's
    // purchases.
    EXPECT_EQ(Post(user, "Game/Player/GetPlayerStoneShopInfo.php")["info"].size(), 1u);
    EXPECT_EQ(Post(user, "Game/Shop/DirectStonePurchase.php",
                   {{"PurchaseID", "vandrel.service.bprecover"}})["Error"],
              40007);
    // The refused service must not have taken the 2 stones that were there.
    EXPECT_EQ(Player(user)["rm"], 2);

    // Currencies are given as units per purchase: 10,000 gold for the last 2 stones.
    EXPECT_EQ(Post(user, "Game/Shop/BuyStoneShopItem.php", BuyForm(Product(stone, 13), 1))["Error"], 0);
    player = Player(user);
    EXPECT_EQ(player["rm"], 0);
    // The starting gold, the gold from the presents and the product's units.
    EXPECT_EQ(player["gm"].get<int>(), 1000 + 500 + 10000);
}

// This shop answers a refusal with "Error" 0 and puts the reason in "internalError", so a test of
// "Error" alone would take a refusal for a purchase.
TEST_F(ShopHandlersTest, RingPurchasesReportRefusalsInTheirOwnCode) {
    LoggedInUser user = CreateAndLogin(m_Client);
    Json rings = Post(user, "Game/Shop/GetList_Ring.php");
    ASSERT_EQ(rings["Error"], 0);
    ASSERT_EQ(rings["info"].size(), 3u);
    Json refused = Post(user, "Game/Shop/Buy_Ring.php", {{"PurchaseID", "ring_wazadx"}});
    EXPECT_EQ(refused["Error"], 0);
    EXPECT_EQ(refused["internalError"], 10003);  // no rings yet
    EXPECT_EQ(Post(user, "Game/Shop/Buy_Ring.php", {{"PurchaseID", "nothing"}})["internalError"], 10000);

    ReceivePresents(user);  // 100 rings
    Json bought = Post(user, "Game/Shop/Buy_Ring.php", {{"PurchaseID", "ring_wazadx"}});
    EXPECT_EQ(bought["internalError"], 0);
    Json monster = Post(user, "Game/Shop/Buy_Ring.php", {{"PurchaseID", "ring_monster7"}});
    ASSERT_EQ(monster["internalError"], 0);
    ASSERT_EQ(monster["addPlayerMonsterInfoList"].size(), 1u);
    EXPECT_EQ(monster["addPlayerMonsterInfoList"][0]["monsterID"], 7);
    Json player = Player(user);
    // The two purchases took 70 of the 100 rings together, and the 30 left are too few for the
    // second monster asked for below.
    EXPECT_EQ(player["ring"], 30);
    EXPECT_EQ(ItemNum(player, 100005), 1);
    EXPECT_EQ(Post(user, "Game/Shop/Buy_Ring.php", {{"PurchaseID", "ring_monster7"}})["internalError"],
              10003);
}

TEST_F(ShopHandlersTest, ExchangesPayItemsAndCountOffTheLimitForThatPlayer) {
    LoggedInUser user = CreateAndLogin(m_Client);
    LoggedInUser other = CreateAndLogin(m_Client);
    const int salves = ItemNum(Player(user), 100001);  // a new player holds 5
    ASSERT_GE(salves, 4);
    struct Case {
        const char* id;
        const char* num;
        int internalError;
    } cases[] = {
        {"ex_mantan", "6", 10002},                               // limit 5
        {"ex_mantan", "0", 10000}, {"ex_kiyome", "999", 10003},  // more salves than the player holds
        {"nothing", "1", 10000},   {"ex_mantan", "2", 0},
    };
    // The cases run in order on one player. The only exchange that succeeds comes last, so the
    // refusals are judged against the full limit and the counts below measure that exchange alone.
    for (const Case& c : cases)
        EXPECT_EQ(
            Post(user, "Game/Shop/Buy_Exchange.php", {{"ExchangeID", c.id}, {"Num", c.num}})["internalError"],
            c.internalError)
            << c.id << " " << c.num;
    Json player = Player(user);
    // Two salves are paid for two of the other item, one for one.
    EXPECT_EQ(ItemNum(player, 100001), salves - 2);
    EXPECT_EQ(ItemNum(player, 100003), 2);
    // The list shows what is left for the player who asks: 5 - 2 = 3 here, still 5 for the other
    // player.
    EXPECT_EQ(Post(user, "Game/Shop/GetList_Exchange.php")["info"][0]["Limit"], 3);
    EXPECT_EQ(Post(other, "Game/Shop/GetList_Exchange.php")["info"][0]["Limit"], 5);
    EXPECT_EQ(Post(user, "Game/Shop/GetList_Exchange.php")["info"][1]["Limit"], -1);
    // A missing "Num" makes the request itself malformed and is answered in "Error", unlike the
    // "0" above, which is refused in "internalError".
    EXPECT_EQ(Post(user, "Game/Shop/Buy_Exchange.php", {{"ExchangeID", "ex_mantan"}})["Error"], 103);
}

}  // namespace
