// Every purchase of the shop menu confirmed while the devserver fails its request in one way: the
// player always sees a dialog, its button leads on (back to the shop for a late answer or a
// refusal, to the title for a lost connection), no wait is left on the screen, and after a restart
// the record holds the purchase whole or not at all, never charged twice.
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "frame/GlobalMgr.h"
#include "home/HomeBottomController.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemExchangeWindowController.h"
#include "shop/RingShopController.h"
#include "shop/ShopHomeTest.h"
#include "ui/LoadingUIMgr.h"

namespace {

namespace st = shop_test;
using Shop = ShopMenuController::eType;

// What one purchase takes and gives, read from the player's record.
struct Holding {
    int gm = 0, rm = 0, ring = 0;
    int salves = 0, mantans = 0, drinksDX = 0;
    size_t monsters = 0;

    static Holding Now() {
        Holding h;
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        if (!player) return h;
        h.gm = player->gm;
        h.rm = player->rm;
        h.ring = player->ring;
        h.salves = st::Held(st::c_Salve);
        h.mantans = st::Held(st::c_Mantan);
        h.drinksDX = st::Held(st::c_WazaDX);
        h.monsters = player->monsterList.size();
        return h;
    }
    bool operator==(const Holding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holding& h) {
    return out << "gm " << h.gm << ", rm " << h.rm << ", ring " << h.ring << ", salves " << h.salves
               << ", mantans " << h.mantans << ", drinks DX " << h.drinksDX << ", monsters " << h.monsters;
}

struct PathCase {
    const char* name;
    Shop shop;
    const char* path;
    // The record after one purchase made from `before`.
    std::function<Holding(Holding)> bought;
};

const PathCase kPaths[] = {
    {"Gold", Shop::Gold, "Game/Shop/BuyGoldShopItem.php",
     [](Holding h) {
         h.gm -= 100;
         h.salves += 1;
         return h;
     }},
    {"Stone", Shop::Stone, "Game/Shop/BuyStoneShopItem.php",
     [](Holding h) {
         h.rm -= 5;
         h.monsters += 1;
         return h;
     }},
    {"Ring", Shop::Ring, "Game/Shop/Buy_Ring.php",
     [](Holding h) {
         h.ring -= 20;
         h.drinksDX += 1;
         return h;
     }},
    {"Exchange", Shop::ItemExchange, "Game/Shop/Buy_Exchange.php",
     [](Holding h) {
         h.salves -= 1;
         h.mantans += 1;
         return h;
     }},
};

// How the purchase ends for the player.
enum class eEnd {
    Bought,   // late, but told as bought; the player stays in the shop
    Refused,  // the feature's refusal, the shop's own to tell; the player stays in the shop
    ToTitle,  // the connection's dialog, which leads to the title
};

struct FaultCase {
    const char* name;
    const char* spec;
    eEnd end;
    // The server ran the purchase (for a lost answer, though the player was never told).
    bool serverRan = false;
};

const FaultCase kFaults[] = {
    {"Drop", "drop", eEnd::ToTitle},
    {"SlowAnswer", "delay=2000", eEnd::Bought, true},
    {"Hang", "hang", eEnd::ToTitle},
    {"Status500", "status=500", eEnd::ToTitle},
    {"Malformed", "malformed", eEnd::ToTitle},
    {"ServerError", "text=game_server_error", eEnd::ToTitle},
    {"FeatureRefusal", "error=10001", eEnd::Refused},
    {"AnswerLost", "dropreply", eEnd::ToTitle, true},
};

void PrintTo(const PathCase& p, std::ostream* out) {
    *out << p.name;
}
void PrintTo(const FaultCase& f, std::ostream* out) {
    *out << f.spec;
}

using Row = std::tuple<PathCase, FaultCase>;

class ShopPurchaseFaultTest : public ShopHomeTest, public ::testing::WithParamInterface<Row> {
protected:
    void TearDown() override {
        s_Server->ClearFaults();
        ShopHomeTest::TearDown();
    }
    // From the idle hub into the shop, up to the purchase's confirmation, with the fault set just
    // before the player's yes.
    void ConfirmPurchase(const PathCase& p, const FaultCase& f) {
        ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().shopButton.Get()));
        ASSERT_TRUE(RunUntilState<&HomeMainController::ShopMenuState>());
        ASSERT_TRUE(Enter(p.shop));
        switch (p.shop) {
            case Shop::Gold: {
                ItemStoreUI* store = Store();
                ASSERT_TRUE(store);
                ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
                ASSERT_TRUE(RunUntil([&] { return store->MultiBuyWindow() != nullptr; }));
                Frames(6);
                ASSERT_TRUE(TapOn(store->MultiBuyWindow()->UIObject(), "btn_01/btn"));
                break;
            }
            case Shop::Stone: {
                ItemStoreUI* store = Store();
                ASSERT_TRUE(store);
                ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
                break;
            }
            case Shop::Ring:
                ASSERT_TRUE(RunUntil([] { return RingShopAt(); }));
                Frames(10);
                ASSERT_TRUE(TapOn(Menu()->GetRingShop()->Plate(0)->View()->selectButton->gameObject()));
                break;
            case Shop::ItemExchange: {
                ASSERT_TRUE(RunUntil([] { return ExchangeAt(); }));
                ItemExchangeController* exchange = Menu()->GetItemExchange();
                Frames(10);
                ASSERT_TRUE(TapOn(exchange->Plate(0)->View()->selectButton->gameObject()));
                ASSERT_TRUE(RunUntil([&] { return exchange->Window() != nullptr; }));
                Frames(6);
                ASSERT_TRUE(TapOn(exchange->Window()->View()->exchangeButton->gameObject()));
                break;
            }
            default:
                FAIL() << "no purchase for shop " << static_cast<int>(p.shop);
        }
        ASSERT_TRUE(RunUntil([] { return st::Box()->IsOpen(); })) << "no confirmation";
        s_Server->SetFaults({{p.path, f.spec}});
        ASSERT_TRUE(TapYes());
    }
    static bool RingShopAt() {
        return Menu() && Menu()->GetRingShop() &&
               Menu()->GetRingShop()->IsState<&RingShopController::SelectState>();
    }
    static bool ExchangeAt() {
        return Menu() && Menu()->GetItemExchange() &&
               Menu()->GetItemExchange()->IsState<&ItemExchangeController::SelectState>();
    }
    // The shop screen of the path, waiting for the player's next choice.
    static bool BackInShop(Shop shop) {
        switch (shop) {
            case Shop::Ring:
                return RingShopAt();
            case Shop::ItemExchange:
                return ExchangeAt();
            default: {
                ItemStoreUI* s = ItemShopMng::GetStoreUIInst();
                return s && s->IsBuy();
            }
        }
    }
    static int Waits() {
        LoadingUIMgr* loading = LoadingUIMgr::Instance();
        return loading ? loading->GetOpenNum(LoadingUIMgr::eType::Simple) : -1;
    }
    // The record as the server holds it, read by a new run of the application.
    Holding RecordAfterRestart() {
        presentation.reset();
        NetTest::TearDown();
        StartRun();
        LoadMasters();
        EXPECT_TRUE(Login());
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        EXPECT_TRUE(RunUntil([&] { return loaded; }));
        return Holding::Now();
    }
};

TEST_P(ShopPurchaseFaultTest, ShowsADialogThatLeadsOnAndChargesOnceOrNotAtAll) {
    const auto& [p, f] = GetParam();
    EnterIdleHome();
    const Holding before = Holding::Now();
    ConfirmPurchase(p, f);
    if (HasFatalFailure()) return;

    // A hang waits out the request's time-out (60 s of frame time).
    ASSERT_TRUE(RunUntil([] { return st::Box()->IsOpen(); }, 30.0)) << "no dialog after the yes";
    if (f.end == eEnd::Bought) {
        const std::string text = st::Message();
        EXPECT_TRUE(text.find("購入しました") != std::string::npos ||
                    text.find("交換しました") != std::string::npos)
            << text;
        Frames(UITap::kSettleFrames);
        ASSERT_TRUE(TapOK());
        EXPECT_TRUE(RunUntil([&] { return BackInShop(p.shop) && !st::Box()->IsOpen(); }))
            << "the purchase's OK did not lead back to the shop";
        EXPECT_TRUE(RunUntil([] { return Waits() == 0; })) << "a wait outlived the purchase";
    } else {
        Frames(1);
        EXPECT_EQ(Waits(), 0) << "the connecting wait was left on the screen under the dialog";
    }
    std::vector<std::string> shown;
    if (f.end == eEnd::Refused) {
        shown.push_back(st::Message());
        Frames(UITap::kSettleFrames);
        ASSERT_TRUE(TapOK());
        EXPECT_TRUE(RunUntil([&] { return BackInShop(p.shop) && !st::Box()->IsOpen(); }))
            << "the refusal's OK did not lead back to the shop";
    } else if (f.end == eEnd::ToTitle) {
        // The connection's dialog; the screen's own may lie under it. Each OK is answered until
        // the title comes.
        for (int i = 0; i < 3 && GlobalMgr::GetCurrentSceneID() != GlobalMgr::eSceneID::Title; ++i) {
            if (!RunUntil([] {
                    return st::Box()->IsOpen() ||
                           GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Title;
                }))
                break;
            if (!st::Box()->IsOpen()) break;
            shown.push_back(st::Message());
            Frames(UITap::kSettleFrames);
            ASSERT_TRUE(TapOK());
            RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Title; }, 1.0);
        }
        EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), GlobalMgr::eSceneID::Title)
            << "the lost connection's dialog did not lead to the title";
        EXPECT_FALSE(shown.empty());
    }
    for (const std::string& text : shown) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("購入しました"), std::string::npos) << "a failure told as a purchase: " << text;
        EXPECT_EQ(text.find("交換しました"), std::string::npos) << "a failure told as an exchange: " << text;
    }

    const Holding after = RecordAfterRestart();
    if (f.serverRan)
        EXPECT_EQ(after, p.bought(before)) << "the purchase the server ran is not in the record once";
    else
        EXPECT_EQ(after, before) << "a purchase that failed changed the record";
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const PathCase& p : kPaths)
        for (const FaultCase& f : kFaults) rows.emplace_back(p, f);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryPurchaseAndFault, ShopPurchaseFaultTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
