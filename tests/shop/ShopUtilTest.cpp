/*
 * Checks the arithmetic and the texts behind shop purchases without opening a screen: what a
 * product adds, what a payment takes, how much room is left and how many can be bought at once.
 * Most of the functions read the shared data managers, so the fixture fills these with a small
 * known set of masters and an empty player, and each test then adjusts the player or the lists
 * before calling. Calculations that take their input as arguments are run through tables of cases
 * instead.
 */
#include "shop/ShopUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ServiceRegistry.h"
#include "frame/TextManager.h"
#include "shop/RealStoreItemUI.h"
#include "shop/ShopDataManager.h"
#include "support/MakeList.h"

namespace {

// The one ordinary item with a master in these tests. Its maximum of 10 is behind the caps and the
// free space expected below.
constexpr int kPotion = 100001;

class ShopUtilTest : public ::testing::Test {
protected:
    // The registry is reset before anything is installed, so no list or player from an earlier
    // test remains. The maxima set here, 10 for the item and 60 for the monster slots, are the
    // base of the numbers in the tests.
    void SetUp() override {
        ServiceRegistry::ResetAllForTesting();
        ItemMasterInfo potion;
        potion.itemID = kPotion;
        potion.maxNum = 10;
        ItemDataManager::Instance()->SetItemMasterInfoList(MakeList<ItemMasterInfo>({potion}));
        SpecialItemMasterInfo box;
        box.itemID = ShopUtil::kExpandMonsterSlotID;
        box.maxNum = 60;
        ItemDataManager::Instance()->SetSpecialItemMasterInfoList(MakeList<SpecialItemMasterInfo>({box}));
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
    }
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }

    // Gives the live record and not a copy, so a test can set its fields directly. It relies on
    // the player installed by SetUp.
    static PlayerInfo& Player() { return *PlayerDataManager::Instance()->GetPlayerInfo(); }
    // A missing entry counts as 0, because an item's entry is removed once its number reaches 0.
    static int Potions() {
        auto item = Player().GetItemInfoByItemID(kPotion);
        return item ? item->num : 0;
    }
};

// The amount added is the product's units times the count bought. Gold stops at 99,999,999:
// 99,999,950 + 300 would pass it. Items stop at the master's maximum: 4 × 3 = 12 becomes 10.
TEST_F(ShopUtilTest, AddProductGivesEachKindWithinItsBounds) {
    Player().gm = 99999950;
    ShopUtil::AddProduct(eObjectType::GM, 0, 100, 3, nullptr);
    EXPECT_EQ(Player().gm, 99999999);
    Player().gm = 0;
    ShopUtil::AddProduct(eObjectType::GM, 0, 100, 3, nullptr);
    EXPECT_EQ(Player().gm, 300);

    ShopUtil::AddProduct(eObjectType::Item, kPotion, 4, 3, nullptr);
    EXPECT_EQ(Potions(), 10);  // capped at the master's maximum

    // The starting cost is read and not assumed. Buying 5 units twice raises both the total and
    // the separate expansion counter by 10.
    const int cost = Player().maxPartyCost;
    ShopUtil::AddProduct(eObjectType::Etc, ShopUtil::kExpandPartyCostID, 5, 2, nullptr);
    EXPECT_EQ(Player().maxPartyCost, cost + 10);
    EXPECT_EQ(Player().expandPartyCost, 10);
    ShopUtil::AddProduct(eObjectType::Etc, ShopUtil::kExpandFriendNumID, 1, 3, nullptr);
    EXPECT_EQ(Player().expandFriendNum, 3);

    ShopUtil::AddProduct(eObjectType::Ring, 0, 50, 1, nullptr);
    EXPECT_EQ(Player().ring, 50);
}

// Monsters are added from the records passed in, not from the product's ID. Of 77, 78 and 77 the
// second 77 is already owned by then, which leaves two.
TEST_F(ShopUtilTest, MonstersComeOnlyFromTheListAndCountsBelowOneChangeNothing) {
    RecordList<PlayerMonsterInfo> monsters;
    for (int id : {77, 78, 77}) {
        auto monster = std::make_shared<PlayerMonsterInfo>();
        monster->playerMonsterID = id;
        monsters.push_back(monster);
    }
    // With no list there is nothing to add, and the null pointer has to be accepted.
    ShopUtil::AddProduct(eObjectType::Monster, 5, 1, 1, nullptr);
    EXPECT_TRUE(Player().monsterList.empty());
    ShopUtil::AddProduct(eObjectType::Monster, 5, 1, 1, &monsters);
    EXPECT_EQ(Player().monsterList.size(), 2u);  // an owned one is skipped

    Player().gm = 10;
    Player().rm = 5;
    // Once the units are 0 and once the count is 0; neither may change the gold.
    ShopUtil::AddProduct(eObjectType::GM, 0, 0, 3, nullptr);
    ShopUtil::AddProduct(eObjectType::GM, 0, 3, 0, nullptr);
    ShopUtil::AddProduct(eObjectType::RM, 0, 1, 1, nullptr);
    EXPECT_EQ(Player().gm, 10);
    EXPECT_EQ(Player().rm, 5);  // stones are only changed by the server
}

// Takes price times count: 100 - 30 × 2 = 40 rings and 1,000 - 250 × 2 = 500 gold. The potions
// come out at 6 - 2 × 3 = 0. The last payment has a price of 0 and leaves the gold as it was.
TEST_F(ShopUtilTest, PayTakesRingsGoldAndItems) {
    Player().ring = 100;
    Player().gm = 1000;
    Player().AddItem(kPotion, 6);
    ShopUtil::Pay(eObjectType::Ring, -1, 30, 2);
    ShopUtil::Pay(eObjectType::GM, 0, 250, 2);
    EXPECT_EQ(Player().ring, 40);
    EXPECT_EQ(Player().gm, 500);
    ShopUtil::Pay(eObjectType::Item, kPotion, 2, 3);
    EXPECT_EQ(Player().GetItemInfoByItemID(kPotion), nullptr);  // the entry goes at 0
    ShopUtil::Pay(eObjectType::GM, 0, 0, 5);
    EXPECT_EQ(Player().gm, 500);
}

// Free space is the maximum less what is held: 10 - 4 = 6 potions, 60 - 1 = 59 slot expansions.
// Two monsters in one place give -1, so callers must be ready for a negative result. Unknown items
// and categories give 0.
TEST_F(ShopUtilTest, FreeSpaceByKindMayBeNegative) {
    Player().AddItem(kPotion, 4);
    Player().maxMonsterNum = 1;
    Player().monsterList.push_back(std::make_shared<PlayerMonsterInfo>());
    Player().monsterList.push_back(std::make_shared<PlayerMonsterInfo>());
    Player().gm = 1000;
    Player().maxMonsterNum = 1;
    struct Case {
        eObjectType category;
        int id;
        int free;
    } cases[] = {
        {eObjectType::Item, kPotion, 6},
        {eObjectType::Item, 999, 0},  // no master
        {eObjectType::Monster, 0, -1},
        {eObjectType::GM, 0, 99999999 - 1000},
        {eObjectType::Etc, ShopUtil::kExpandMonsterSlotID, 59},
        {eObjectType::Etc, 12345, 0},
        {static_cast<eObjectType>(9), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopUtil::GetFreeSpace(c.category, c.id), c.free)
            << static_cast<int>(c.category) << " " << c.id;
}

// The subject passed in is put into the text for code 10003. The other codes are expected to give
// texts of their own whatever the subject, with 12345 ending in the general retry text.
TEST_F(ShopUtilTest, ErrorTextsNameTheirSubject) {
    const std::string gold = TextManager::GetText(AllText::CommonGM);
    EXPECT_EQ(ShopUtil::GetErrorText(10003, gold),
              engine::Format(TextManager::GetText(AllText::ShopError_CanNotPay), gold));
    EXPECT_NE(ShopUtil::GetErrorText(10003, gold).find(gold), std::string::npos);
    EXPECT_NE(ShopUtil::GetErrorText(11000, gold).find(TextManager::GetText(AllText::Shop_ExpandStoage)),
              std::string::npos);
    EXPECT_EQ(ShopUtil::GetErrorText(12345, gold), TextManager::GetText(AllText::NetError_Retry));
    EXPECT_EQ(ShopUtil::GetErrorText(40007, gold), TextManager::GetText(AllText::CommonRMLessDialogMessage));
    // Offline purchases are not available on the device.
    EXPECT_EQ(ShopUtil::GetErrorText(19001, gold), TextManager::GetText(AllText::HomeFeatureNotYetAvailable));
}

// Two products share the ID 7, and the pointer comparison shows that the earlier of them is
// returned. The stone list was never set, so a lookup there gives null and not a product from the
// gold list.
TEST_F(ShopUtilTest, ProductLookupFindsTheFirstOrNone) {
    auto list = std::make_shared<RecordList<ShopMasterInfo>>();
    for (int id : {5, 7, 7}) {
        auto p = std::make_shared<ShopMasterInfo>();
        p->SyouhinID = id;
        list->push_back(p);
    }
    ShopDataManager::Instance()->SetGoldShopProductList(list);
    EXPECT_EQ(ShopDataManager::Instance()->GetGoldShopProductList(), list);
    EXPECT_EQ(ShopDataManager::Instance()->GetGoldShopProductInfo(7), (*list)[1]);
    EXPECT_EQ(ShopDataManager::Instance()->GetGoldShopProductInfo(9), nullptr);
    EXPECT_EQ(ShopDataManager::Instance()->GetStoneShopProductInfo(5), nullptr);
}

}  // namespace

#include "shop/ItemExchangeWindowController.h"
#include "shop/ItemStoreUI.h"

namespace {

// The result is the smallest of what the payment, the limit and the room allow, each rounded down.
// Holding 10 at a price of 3 gives 3, and room for 12 at 5 units gives 2. A limit of -1 means
// none. For monsters the room is not divided by the units: 2 places give 2 even with Num at 30.
// All input is passed in, so no fixture is needed.
TEST(ExchangeCountTest, TheLargestCountKeepsToPaymentLimitAndRoomInWholeExchanges) {
    struct Case {
        const char* what;
        int has, payNum, limit, num, room, category;
        int max;
    } cases[] = {
        {"payment over price", 10, 3, -1, 1, 99, 0, 3},
        {"too few to pay once", 2, 3, -1, 1, 99, 0, 0},
        {"the limit", 100, 1, 2, 1, 99, 0, 2},
        {"none left", 100, 1, 0, 1, 99, 0, 0},
        {"room for less than one exchange's units", 100, 1, -1, 5, 1, 0, 0},
        {"room in whole exchanges", 100, 1, -1, 5, 12, 0, 2},
        {"a full box", 100, 1, -1, 5, -3, 0, 0},
        {"a price of nothing", 100, 0, -1, 1, 99, 0, 0},
        {"monsters take one place each", 100, 1, -1, 30, 2, 1, 2},
    };
    for (const Case& c : cases) {
        ItemExchangeMasterInfo info;
        info.PayNum = c.payNum;
        info.Limit = c.limit;
        info.Num = c.num;
        info.Category = c.category;
        EXPECT_EQ(ItemExchangeWindowController::MaxExchangeCount(c.has, info, c.room), c.max) << c.what;
    }
}

// Same idea for the store, with the room taken from the player's record: 10 - 4 = 6. At 300 each,
// 1,000 gold pays for 3; with 4 units a purchase, the room of 6 allows 1. A limit of -1 is
// ignored, while 0 allows nothing.
TEST_F(ShopUtilTest, TheMultiBuyMaximumKeepsToLimitRoomAndMoney) {
    Player().AddItem(kPotion, 4);  // room for 6
    struct Case {
        int limit, price, num, cache;
        int max;
    } cases[] = {
        {10, 300, 1, 1000, 3},    // money
        {-1, 100, 1, 100000, 6},  // room
        {2, 100, 1, 100000, 2},   // limit
        {-1, 100, 4, 100000, 1},  // room in whole purchases
        {0, 100, 1, 100000, 0},
    };
    for (const Case& c : cases) {
        ItemStoreUI::ItemStoreInfo info;
        info.mCategory = static_cast<int>(eObjectType::Item);
        info.mProductID = kPotion;
        info.mLimit = c.limit;
        info.mPrice = c.price;
        info.mNum = c.num;
        EXPECT_EQ(ItemStoreUI::MultiBuyMax(info, c.cache), c.max)
            << c.limit << " " << c.price << " " << c.num;
    }
    // An expansion counts its units from the stone shop's product, none without one.
    EXPECT_EQ(ItemStoreUI::CalcBuyCap(static_cast<int>(eObjectType::Etc), ShopUtil::kExpandMonsterSlotID, 1),
              0);
    auto list = std::make_shared<RecordList<ShopMasterInfo>>();
    auto box = std::make_shared<ShopMasterInfo>();
    box->SyouhinID = ShopUtil::kExpandMonsterSlotID;
    box->Num = 5;
    list->push_back(box);
    ShopDataManager::Instance()->SetStoneShopProductList(list);
    // 60 - 50 leaves 10 slots, and at the product's 5 units each that makes 2 purchases.
    Player().maxMonsterNum = 50;
    EXPECT_EQ(ItemStoreUI::CalcBuyCap(static_cast<int>(eObjectType::Etc), ShopUtil::kExpandMonsterSlotID, 1),
              2);
}

// The product allows 3 and the player's record with the same ID says 2 were bought, so 1 is left.
TEST_F(ShopUtilTest, APlateRecordCountsPurchasesOffItsLimit) {
    ShopMasterInfo product;
    product.ID = 4;
    product.Category = static_cast<int>(eObjectType::Item);
    product.SyouhinID = kPotion;
    product.Num = 3;
    product.Limit = 3;
    auto records = std::make_shared<RecordList<PlayerShopInfo>>();
    auto bought = std::make_shared<PlayerShopInfo>();
    bought->ID = 4;
    bought->BuyNum = 2;
    records->push_back(bought);
    PlayerDataManager::Instance()->SetPlayerGoldShopInfo(records);
    EXPECT_EQ(ItemStoreUI::MakeShopInfo(1, 0, product).mLimit, 1);
    // The manager's list shares this record, so the change is seen without setting the list again.
    // 3 - 5 would be negative and is turned into -1, the value for no limit.
    bought->BuyNum = 5;  // bought beyond the limit: no limit
    EXPECT_EQ(ItemStoreUI::MakeShopInfo(1, 0, product).mLimit, -1);
    EXPECT_EQ(ItemStoreUI::MakeShopInfo(0, 0, product).mLimit, 3);     // the stone shop's records differ
    EXPECT_EQ(ItemStoreUI::MakeShopInfo(1, 0, product).mName, "3個");  // no master name in this table
}

// The plate's time mark: the sale's weekday, or its end while that is within a year of today
// either way, counted in whole days from today's midnight.
TEST_F(ShopUtilTest, APlateTimeMarkShowsTheWeekdayOrAnEndWithinAYear) {
    const engine::DateTime now(2026, 12, 16, 15, 30, 0);
    const engine::DateTime today = now.Date();
    // Builds times relative to midnight and not to 15:30. This matters at the edge: the end 365
    // days on is just 364 days and 8.5 hours after now, yet it has to count as 365 and show
    // nothing.
    const auto days = [&](int d, int hour = 0, int minute = 0) {
        return today + engine::TimeSpan::FromDays(d) + engine::TimeSpan::FromHours(hour) +
               engine::TimeSpan::FromMinutes(minute);
    };
    const auto end = [](engine::DateTime at) {
        return engine::Format(TextManager::GetText(AllText::ShopDateTime), at.Month(), at.Day(), at.Hour(),
                              at.Minute());
    };
    struct Case {
        const char* what;
        int week;
        engine::DateTime endDate;
        std::string mark;
    };
    // The bounds are tried on both sides. An end 364 days away is shown even at 23:59, and one 365
    // days away is not, whether it lies ahead or behind.
    const Case cases[] = {
        {"Sunday", 0, days(400), TextManager::GetText(AllText::ShopWeekSun)},
        {"Wednesday", 3, days(400), TextManager::GetText(AllText::ShopWeekWed)},
        {"Saturday", 6, days(-400), TextManager::GetText(AllText::ShopWeekSat)},
        {"in three days", 7, days(3, 18, 5), end(days(3, 18, 5))},
        {"earlier today", 7, days(0, 9, 0), end(days(0, 9, 0))},
        {"364 days on", 7, days(364, 23, 59), end(days(364, 23, 59))},
        {"365 days on", 7, days(365), ""},
        {"400 days on", 7, days(400), ""},
        {"ended 364 days ago", 7, days(-364), end(days(-364))},
        {"ended 365 days ago", 7, days(-365), ""},
        {"no mark", 8, days(3), ""},
        {"a negative week", -1, days(3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealStoreItemUI::ItemStoreInfo info;
        info.mWeek = c.week;
        info.mEndDate = c.endDate;
        EXPECT_EQ(RealStoreItemUI::TimeMarkText(info, now), c.mark);
    }
}

}  // namespace
