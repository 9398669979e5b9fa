#include "home/HomeBottomController.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemExchangeWindowController.h"
#include "shop/ItemShopListController.h"
#include "shop/RingShopController.h"
#include "shop/ShopHomeTest.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICount.h"
#include "ui/UISetupObject.h"

namespace {

namespace st = shop_test;

// From the idle Home: the shop button, then a purchase in every shop of the menu and an exchange,
// each confirmed as a player confirms it; after a restart the record holds them all.
class ShopPlaythroughTest : public ShopHomeTest {
protected:
    // Taps the gold shop plate, sets the count in its window with the plus button and buys.
    void BuyInGoldShop(size_t plate, int count, const std::string& name, const std::string& result) {
        ItemStoreUI* store = Store();
        ASSERT_TRUE(store);
        ASSERT_TRUE(TapOn(store->Plate(plate)->button->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return store->MultiBuyWindow() != nullptr; }));
        engine::GameObject* window = store->MultiBuyWindow()->UIObject();
        EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_name"), name);
        Frames(6);
        for (int i = 1; i < count; ++i) {
            ASSERT_TRUE(TapOn(window, "btn_plus/btn"));
            Frames(2);
        }
        ASSERT_EQ(store->BuyNum(), count);
        ASSERT_TRUE(TapOn(window, "btn_01/btn"));
        ASSERT_TRUE(RunUntil([] { return st::Box()->IsOpen(); }));
        ASSERT_TRUE(TapYes());
        ASSERT_TRUE(WaitMessage(result)) << st::Message();
        ASSERT_TRUE(TapOK());
    }
};

TEST_F(ShopPlaythroughTest, BuyInEveryShopAndExchangeFromHomeThenRestart) {
    EnterIdleHome();
    ASSERT_EQ(VCMng::GetStoneNum(), 10);
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    const int gm = player->gm;
    const int salves = st::Held(st::c_Salve);
    const int drinks = st::Held(st::c_WazaDrink);
    const int drinksDX = st::Held(st::c_WazaDX);
    const int mantans = st::Held(st::c_Mantan);
    const size_t monsters = player->monsterList.size();

    ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().shopButton.Get()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::ShopMenuState>());

    // Gold: one salve, then two skill drinks, both through the count window.
    ASSERT_TRUE(Enter(Shop::Gold));
    BuyInGoldShop(0, 1, "きずぐすり", "きずぐすり×1を購入しました。");
    BuyInGoldShop(2, 2, "わざドリンク", "わざドリンク×2を購入しました。");
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->gm, gm - 100 - 400);
    Store();
    BackKey();

    // Stones: a monster, in the box at once.
    ASSERT_TRUE(Enter(Shop::Stone));
    ItemStoreUI* store = Store();
    ASSERT_TRUE(store);
    ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
    ASSERT_TRUE(RunUntil([] { return st::Box()->IsOpen(); }));  // the stone use's confirmation
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(WaitMessage("シズクコロ×1を購入しました。")) << st::Message();
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil(
        [&] { return PlayerDataManager::Instance()->GetPlayerInfo()->monsterList.size() == monsters + 1; }));
    Store();
    BackKey();

    // Rings: the skill drink DX.
    ASSERT_TRUE(Enter(Shop::Ring));
    ASSERT_TRUE(RunUntil([] {
        return Menu()->GetRingShop() && Menu()->GetRingShop()->IsState<&RingShopController::SelectState>();
    }));
    Frames(10);
    ASSERT_TRUE(TapOn(Menu()->GetRingShop()->Plate(0)->View()->selectButton->gameObject()));
    ASSERT_TRUE(WaitMessage("わざドリンクDX×1をリング20個で購入しますか？")) << st::Message();
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(WaitMessage("わざドリンクDX×1を購入しました。")) << st::Message();
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return Menu()->GetRingShop()->IsState<&RingShopController::SelectState>(); }));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->ring, 10);
    BackKey();

    // Exchange: three salves for three full potions, the count set in the quantity window.
    ASSERT_TRUE(Enter(Shop::ItemExchange));
    ASSERT_TRUE(RunUntil([] {
        return Menu()->GetItemExchange() &&
               Menu()->GetItemExchange()->IsState<&ItemExchangeController::SelectState>();
    }));
    ItemExchangeController* exchange = Menu()->GetItemExchange();
    Frames(10);
    ASSERT_TRUE(TapOn(exchange->Plate(0)->View()->selectButton->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return exchange->Window() != nullptr; }));
    ItemExchangeWindowController* window = exchange->Window();
    Frames(6);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TapOn(window->PlusCounter()->gameObject()));
        Frames(2);
    }
    ASSERT_EQ(window->GetNum(), 3);
    ASSERT_TRUE(TapOn(window->View()->exchangeButton->gameObject()));
    ASSERT_TRUE(WaitMessage("まんたんぐすり1個を3回交換しますか？\n（消費：きずぐすり3個）"))
        << st::Message();
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(WaitMessageStart("まんたんぐすり1個を3回交換しました。")) << st::Message();
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return exchange->IsState<&ItemExchangeController::SelectState>(); }));
    BackKey();

    // The selection's back key leaves the menu for the idle hub.
    ASSERT_TRUE(AtSelection());
    Frames(5);
    BackKey();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Menu());

    // A new run against the restarted server.
    presentation.reset();
    NetTest::TearDown();
    s_Server->Stop();
    ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    StartRun();
    LoadMasters();
    ASSERT_TRUE(Login());
    bool loaded = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->gm, gm - 500);
    EXPECT_EQ(player->rm, 5);
    EXPECT_EQ(player->ring, 10);
    EXPECT_EQ(st::Held(st::c_Salve), salves + 1 - 3);
    EXPECT_EQ(st::Held(st::c_WazaDrink), drinks + 2);
    EXPECT_EQ(st::Held(st::c_WazaDX), drinksDX + 1);
    EXPECT_EQ(st::Held(st::c_Mantan), mantans + 3);
    ASSERT_EQ(player->monsterList.size(), monsters + 1);
    EXPECT_EQ(player->monsterList.back()->monsterID, 3);
}

}  // namespace
