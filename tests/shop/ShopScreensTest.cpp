// The shop menu and its shops, headless on the fixed clock against the devserver.
#include <optional>

#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "net/NetworkSettings.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemExchangeWindowController.h"
#include "shop/ItemShopDataManager.h"
#include "shop/ItemShopListController.h"
#include "shop/ItemShopMng.h"
#include "shop/ItemStoreUI.h"
#include "shop/RingShopController.h"
#include "shop/ShopComponents.h"
#include "shop/ShopMenuController.h"
#include "shop/ShopTestSupport.h"
#include "support/MessageTaps.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UICount.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"

namespace {

using shop_test::c_Mantan;
using shop_test::c_Salve;
using shop_test::c_WazaDX;

// Shared fixture for the shop screen tests. SetUp loads the player, OpenMenu builds the menu with
// its outgoing callbacks recorded in the fields below, and Enter taps a plate to start a shop.
// Enter does not wait for the shop, so each test follows it with its own RunUntil or WaitMessage.
class ShopScreensTest : public HomeWindowTest {
protected:
    // The base has to be set up before the player is loaded. The offline fixture below calls the
    // base directly and so skips the load.
    void SetUp() override {
        HomeWindowTest::SetUp();
        LoadPlayer();
    }
    // The menu goes before the base is torn down, with one frame run in between. A test that never
    // called OpenMenu leaves the reference null and skips the destroy.
    void TearDown() override {
        if (ShopMenuController* m = menu.Get()) engine::Object::Destroy(m->gameObject());
        Frames(1);
        HomeWindowTest::TearDown();
    }
    // The box's gold, stones, salves and rings (presents 1 to 4), then the record again.
    void ReceivePresents() {
        // The ASSERTs leave just this helper when they fail, not the calling test. The callers
        // therefore check the balance they need themselves: at least 20 rings in the ring test,
        // exactly 10 stones in the stone test.
        std::optional<eNetworkError> done;
        HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { done = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
        // The same variable serves both requests. Without the reset it would still hold the first
        // reply, and the next RunUntil would end before the presents had been answered.
        done.reset();
        PresentBoxTransactionManager::Instance().ReceivePresent({1, 2, 3, 4},
                                                                [&](const auto& r) { done = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
        ASSERT_EQ(*done, eNetworkError::Success);
        ReloadPlayer();
    }
    // What the server keeps: the record read again, as after a restart.
    void ReloadPlayer() {
        // The callback notes just the error. Tests then read the refreshed record through Player()
        // and Held().
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }
    // Builds the header and the menu under the UI canvas, wires the callbacks, and only then calls
    // OpenSelect, so that anything the opening reports is already recorded. The menu is both
    // returned and kept in the field, which is what TearDown destroys.
    ShopMenuController* OpenMenu() {
        RegisterMonsterMenuComponents();
        engine::Transform* canvas = UIController::GetUICanvas()->transform();
        if (engine::GameObject* go = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", canvas))
            header = go->GetComponent<MonsterMenuBGController>();
        ShopMenuController* m = shop_ui::Make<ShopMenuController>("Templates/Shop/ShopMenu", canvas);
        m->menuHeaderController = header;
        // The request is counted and nothing is closed, so the menu is still there after a back
        // key and can be examined.
        m->requestClose = [this] { ++closeRequests; };
        m->setBottomMenuVisible = [this](bool visible) { bottomMenu.push_back(visible); };
        m->OpenSelect();
        menu = m;
        Frames(4);
        return m;
    }
    // Returns as soon as the plate is tapped. The shop's lists may still be loading then, which
    // the early leaving test makes use of.
    void Enter(ShopMenuController::eType type) {
        engine::GameObject* button = shop_test::PlateButton(menu.Get(), type);
        ASSERT_TRUE(button) << "no plate for shop " << static_cast<int>(type);
        ASSERT_TRUE(TapOn(button));
    }
    static UICommonMessageWindow* Box() { return shop_test::Box(); }
    // Waits until the box is open, whatever it says. When a question has just been answered the
    // box may still be open, so the tests wait for the result by its text instead.
    bool WaitMessage() {
        return RunUntil([] { return Box()->IsOpen(); });
    }
    static std::string Message() { return shop_test::Message(); }
    // Counts from the record on the device. To check what the server holds, call ReloadPlayer
    // first.
    int Held(int itemID) { return shop_test::Held(itemID); }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/shop/golden", name);
    }

    // Holds the menu from the latest OpenMenu call. A test that opens several has to destroy the
    // earlier ones itself.
    engine::Ref<ShopMenuController> menu;
    engine::Ref<MonsterMenuBGController> header;
    int closeRequests = 0;
    // One entry per call, in order, so a test can check that the bar was hidden and shown exactly
    // once each.
    std::vector<bool> bottomMenu;
};

// The plates are compared in list order, which is not numeric: shop 4 stands before shop 3.
TEST_F(ShopScreensTest, TheMenuListsFiveShopsAndBackAsksToClose) {
    ShopMenuController* m = OpenMenu();
    ASSERT_TRUE(m->GetSelect());
    std::vector<int> types;
    for (const auto& plate : m->GetSelect()->Plates()) types.push_back(plate->ShopType());
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_FALSE(header->IsSortButtonVisible());
    Frames(10);
    EXPECT_TRUE(Golden("shop_menu"));
    // 7 is none of the types listed above, so the click has to leave the menu in its selection
    // state.
    m->OnSelectButtonClick(7);
    Frames(3);
    EXPECT_TRUE(m->IsState<&ShopMenuController::SelectState>());
    BackKey();
    EXPECT_EQ(closeRequests, 1);
    // Back merely asks the owner to close. As the callback here does nothing but count, the
    // selection must still exist.
    EXPECT_TRUE(m->GetSelect());
}

// Buys from the same plate twice, at 100 gold a piece: first one, then two. Both times the path is
// plate, count window, question, result. The balance goes from 1,000 to 900 and then to 700.
TEST_F(ShopScreensTest, GoldItemsAreBoughtOneAndTwoAtATime) {
    OpenMenu();
    Enter(ShopMenuController::eType::Gold);
    // The store instance is null until its screen is made, and the plates depend on the loaded
    // lists, so both are waited for before the pointer is taken.
    ASSERT_TRUE(RunUntil(
        [] { return ItemShopMng::GetStoreUIInst() && ItemShopMng::GetStoreUIInst()->PlateCount() > 0; }));
    ItemStoreUI* store = ItemShopMng::GetStoreUIInst();
    EXPECT_TRUE(header->IsSortButtonVisible());
    // The price as a number beside the gold icon, the shop's own limit text, and the time mark:
    // the weekday of a weekly product, none for an end years away.
    RealStoreItemUI* limited = store->Plate(1);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->priceText->text, "250");
    EXPECT_EQ(limited->priceIcon->sprite,
              UIFactory::Instance()->GetShopPayIconSprite(eShopPayIconType::Gold));
    EXPECT_EQ(limited->limitText->text, engine::Format(TextManager::GetText(AllText::ShopLimitNum), 5));
    EXPECT_FALSE(limited->timeText->gameObject()->activeSelf()) << limited->timeText->text;
    RealStoreItemUI* weekly = store->Plate(3);
    ASSERT_TRUE(weekly);
    EXPECT_TRUE(weekly->timeText->gameObject()->activeSelf());
    EXPECT_EQ(weekly->timeText->text, TextManager::GetText(AllText::ShopWeekSun));
    // The clock is fixed, so the picture depends on how many frames have run. Changing this count
    // can change what the golden image is compared with.
    Frames(10);
    EXPECT_TRUE(Golden("gold_shop"));
    // Later counts are compared with this one, so the test does not depend on how many salves the
    // player starts with.
    const int salves = Held(c_Salve);

    // One salve for 100 gold: the confirmation, then the result.
    ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
    // The player could buy more: the count window opens first.
    ASSERT_TRUE(RunUntil([&] { return store->MultiBuyWindow() != nullptr; }));
    engine::GameObject* window = store->MultiBuyWindow()->UIObject();
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_name"), "きずぐすり");
    EXPECT_EQ(store->BuyMax(), 10);  // what 1,000 gold pays for at 100 each
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_use"), "1個");
    Frames(6);
    EXPECT_TRUE(Golden("gold_multi_buy"));
    ASSERT_TRUE(TapOn(window, "btn_01/btn"));
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(Message(), "きずぐすり×1を100Gで購入しますか？");
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    // The question may still be on screen right after the tap, and WaitMessage would accept it.
    // Waiting for the exact text makes sure the purchase has been answered.
    ASSERT_TRUE(RunUntil([] { return Message() == "きずぐすり×1を購入しました。"; }));
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    // This is the device's own record, already changed without a reload. The server's side is
    // checked at the end of the test.
    EXPECT_EQ(Player()->gm, 900);
    EXPECT_EQ(Held(c_Salve), salves + 1);

    // Two through the count window.
    ASSERT_TRUE(RunUntil([&] { return store->State() == ItemStoreUI::EState::BUYWAIT && !Box()->IsOpen(); }));
    ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return store->MultiBuyWindow() != nullptr; }));
    // The window object is looked up again for the second purchase and not reused from the first.
    window = store->MultiBuyWindow()->UIObject();
    ASSERT_TRUE(TapOn(window, "btn_plus/btn"));
    Frames(2);
    // The count starts at 1, so a single tap on plus makes 2, and 2 × 100 gives the 200G shown.
    EXPECT_EQ(store->BuyNum(), 2);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_j"), "200G");
    ASSERT_TRUE(TapOn(window, "btn_01/btn"));
    ASSERT_TRUE(WaitMessage());
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    ASSERT_TRUE(RunUntil([] { return Message() == "きずぐすり×2を購入しました。"; }));
    EXPECT_EQ(store->BuyItemInfo().BuyNum, 2);
    ASSERT_TRUE(message_taps::TapOK(Taps()));

    // After the reload the figures come from the server: 1,000 - 100 - 200 = 700 gold, and 1 + 2 =
    // 3 more salves than at the start.
    ReloadPlayer();
    EXPECT_EQ(Player()->gm, 700);
    EXPECT_EQ(Held(c_Salve), salves + 3);
}

// The count window refilled from a balance that changed under it: money, maximum and count anew,
// and the counters bounded by the new maximum.
TEST_F(ShopScreensTest, TheCountWindowRefillsFromTheCurrentBalance) {
    OpenMenu();
    Enter(ShopMenuController::eType::Gold);
    ASSERT_TRUE(RunUntil(
        [] { return ItemShopMng::GetStoreUIInst() && ItemShopMng::GetStoreUIInst()->PlateCount() > 0; }));
    ItemStoreUI* store = ItemShopMng::GetStoreUIInst();
    ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return store->MultiBuyWindow() != nullptr; }));
    engine::GameObject* window = store->MultiBuyWindow()->UIObject();
    // Three taps take the count from 1 to 4. Two frames follow each tap so that it is handled
    // before the next one.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapOn(window, "btn_plus/btn"));
        Frames(2);
    }
    ASSERT_EQ(store->BuyNum(), 4);
    ASSERT_EQ(store->BuyMax(), 10);

    auto player = Player();
    player->gm = 250;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    store->MultiUpdate();
    // 250 gold at 100 each pays for 2, the remainder being dropped. The earlier count of 4 is not
    // cut down to 2 but starts again at 1, and the total follows it to 100G.
    EXPECT_EQ(store->BuyMax(), 2);
    EXPECT_EQ(store->BuyNum(), 1);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_j_have02"), "250G");
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_no"), "2個");
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_use"), "1個");
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_j"), "100G");

    // The plus counter now stops at the new maximum and its button goes dead there.
    ASSERT_TRUE(TapOn(window, "btn_plus/btn"));
    Frames(2);
    EXPECT_EQ(store->BuyNum(), 2);
    EXPECT_FALSE(HomeWindowUtil::Child(window, "btn_plus/btn")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_j"), "200G");
}

// The presents supply the rings, as the product costs 20. The price and the item are checked
// twice, first in the device's record and then after a reload from the server.
TEST_F(ShopScreensTest, ARingProductIsBoughtAndPaidFromTheRecord) {
    ReceivePresents();
    const int rings = Player()->ring;
    // Stops the test here if the presents did not bring enough rings, since the purchase question
    // below could not be expected then.
    ASSERT_GE(rings, 20);
    OpenMenu();
    Enter(ShopMenuController::eType::Ring);
    // The shop pointer is tested first because it is null until the shop exists. Having all three
    // plates is not enough: the shop must also be in its selection state before a plate is tapped.
    ASSERT_TRUE(RunUntil([&] {
        return menu->GetRingShop() && menu->GetRingShop()->PlateCount() == 3 &&
               menu->GetRingShop()->IsState<&RingShopController::SelectState>();
    }));
    RingShopController* ring = menu->GetRingShop();
    EXPECT_TRUE(header->IsSortButtonVisible());  // item products are listed
    Frames(10);
    EXPECT_TRUE(Golden("ring_shop"));
    ASSERT_TRUE(TapOn(ring->Plate(0)->View()->selectButton->gameObject()));
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(Message(), "わざドリンクDX×1をリング20個で購入しますか？");
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    ASSERT_TRUE(RunUntil([] { return Message() == "わざドリンクDX×1を購入しました。"; }));
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    EXPECT_EQ(Player()->ring, rings - 20);
    EXPECT_EQ(Held(c_WazaDX), 1);
    ReloadPlayer();
    EXPECT_EQ(Player()->ring, rings - 20);
    EXPECT_EQ(Held(c_WazaDX), 1);
}

// A monster product's detail button shows the monster at its top level on a model stage, the
// list and the bottom menu hidden; back returns to the list with the stage gone.
TEST_F(ShopScreensTest, TheRingShopDetailShowsTheMonsterOnAStage) {
    OpenMenu();
    Enter(ShopMenuController::eType::Ring);
    ASSERT_TRUE(RunUntil([&] {
        return menu->GetRingShop() && menu->GetRingShop()->PlateCount() == 3 &&
               menu->GetRingShop()->IsState<&RingShopController::SelectState>();
    }));
    RingShopController* ring = menu->GetRingShop();
    Frames(10);
    // The third plate has to be monster 7 for the expectations below to mean anything, so a change
    // in the product data stops the test at this point.
    ASSERT_EQ(ring->Products()[2].ProductID, 7);
    ASSERT_TRUE(TapOn(ring->Plate(2)->View()->descButtonButton->gameObject()));
    // The stage, its loaded model and the description panel need not appear in the same frame, so
    // the wait covers all of them.
    ASSERT_TRUE(RunUntil([&] {
        return ring->MonsterModelView() && ring->MonsterModelView()->IsModelLoaded() &&
               ring->MonsterDescription();
    }));
    EXPECT_TRUE(ring->IsState<&RingShopController::MonsterDescState>());
    MonsterDescriptionController* info = ring->MonsterDescription();
    EXPECT_EQ(info->GetMonsterInfo().monsterID, 7);
    EXPECT_EQ(info->GetMonsterInfo().level, 30);  // the master's top level
    EXPECT_FALSE(info->view->feedButtonRoot->activeSelf());
    EXPECT_FALSE(ring->ListView()->gameObject()->activeSelf());
    // Exactly one call since the menu was opened: entering the shop left the bottom menu alone,
    // and opening the detail hid it.
    EXPECT_EQ(bottomMenu, std::vector<bool>{false});
    Frames(10);
    EXPECT_TRUE(Golden("ring_model_view"));

    BackKey();
    ASSERT_TRUE(RunUntil([&] { return ring->IsState<&RingShopController::SelectState>(); }));
    // The selection state alone does not prove the cleanup, so the stage and the description are
    // each checked to be gone.
    EXPECT_FALSE(ring->MonsterModelView());
    EXPECT_FALSE(ring->MonsterDescription());
    EXPECT_TRUE(ring->ListView()->gameObject()->activeSelf());
    EXPECT_EQ(bottomMenu, (std::vector<bool>{false, true}));
    // The list is at rest again: a purchase can start from it.
    ASSERT_TRUE(TapOn(ring->Plate(0)->View()->selectButton->gameObject()));
    ASSERT_TRUE(WaitMessage());
    // This test receives no presents, and the tap is answered with the RingShopEnough text instead
    // of the purchase question.
    EXPECT_EQ(Message(), TextManager::GetText(AllText::RingShopEnough));
}

// Each exchange takes one salve and gives one c_Mantan. Doing two of the five allowed moves three
// figures: the limit falls from 5 to 3, the salves fall by 2, and the c_Mantan count rises to 2.
TEST_F(ShopScreensTest, AnExchangeOfTwoCountsOffItsLimit) {
    OpenMenu();
    Enter(ShopMenuController::eType::ItemExchange);
    ASSERT_TRUE(RunUntil([&] {
        return menu->GetItemExchange() &&
               menu->GetItemExchange()->IsState<&ItemExchangeController::SelectState>();
    }));
    ItemExchangeController* exchange = menu->GetItemExchange();
    Frames(10);
    EXPECT_TRUE(Golden("item_exchange"));
    const int salves = Held(c_Salve);
    ASSERT_TRUE(TapOn(exchange->Plate(0)->View()->selectButton->gameObject()));
    // The window is null until the tapped plate has opened it, so its pointer is fetched after
    // this wait.
    ASSERT_TRUE(RunUntil([&] { return exchange->Window() != nullptr; }));
    ItemExchangeWindowController* window = exchange->Window();
    EXPECT_EQ(window->GetNumMax(), 5);  // 5 salves held, 5 exchanges left
    EXPECT_EQ(window->GetNum(), 1);
    ASSERT_TRUE(TapOn(window->PlusCounter()->gameObject()));
    Frames(2);
    EXPECT_EQ(window->GetNum(), 2);
    Frames(6);
    EXPECT_TRUE(Golden("exchange_window"));
    ASSERT_TRUE(TapOn(window->View()->exchangeButton->gameObject()));
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(Message(), "まんたんぐすり1個を2回交換しますか？\n（消費：きずぐすり2個）");
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    // Tests the beginning of the message alone: rfind with position 0 can match nowhere else. Text
    // that follows this sentence is accepted unchecked.
    ASSERT_TRUE(RunUntil([] { return Message().rfind("まんたんぐすり1個を2回交換しました。", 0) == 0; }));
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    ASSERT_TRUE(RunUntil([&] { return exchange->IsState<&ItemExchangeController::SelectState>(); }));
    // 5 - 2 = 3, in the entry and in the plate's label alike, and before the test reloads
    // anything.
    EXPECT_EQ(exchange->Entries()[0].Limit, 3);
    EXPECT_EQ(exchange->Plate(0)->View()->stockText->text, "残り3回");
    EXPECT_EQ(Held(c_Salve), salves - 2);
    EXPECT_EQ(Held(c_Mantan), 2);
    ReloadPlayer();
    EXPECT_EQ(Held(c_Salve), salves - 2);
    EXPECT_EQ(Held(c_Mantan), 2);
}

// Buys a monster for 5 stones. There is no count window on this path: the tap on the plate leads
// straight to the confirmation.
TEST_F(ShopScreensTest, AMonsterForStonesIsInTheBoxAtOnce) {
    ReceivePresents();
    // The stones come with the presents, so these are received before the stone manager is started
    // and its count of 10 is checked.
    StartStoneManager();
    ASSERT_EQ(VCMng::GetStoneNum(), 10);
    const size_t monsters = Player()->monsterList.size();
    OpenMenu();
    Enter(ShopMenuController::eType::Stone);
    ASSERT_TRUE(RunUntil(
        [] { return ItemShopMng::GetStoreUIInst() && ItemShopMng::GetStoreUIInst()->PlateCount() > 0; }));
    ItemStoreUI* store = ItemShopMng::GetStoreUIInst();
    Frames(10);
    EXPECT_TRUE(Golden("stone_shop"));
    ASSERT_TRUE(TapOn(store->Plate(0)->button->gameObject()));
    ASSERT_TRUE(WaitMessage());  // the stone use's own confirmation
    EXPECT_NE(Message().find("シズクコロ"), std::string::npos) << Message();
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    ASSERT_TRUE(RunUntil([] { return Message() == "シズクコロ×1を購入しました。"; })) << Message();
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    // The monster was made on the server; the record is read again, so the box shows it.
    ASSERT_TRUE(RunUntil([&] { return Player()->monsterList.size() == monsters + 1; }));
    // The new monster is expected at the end of the list, behind those the player already had.
    EXPECT_EQ(Player()->monsterList.back()->monsterID, 3);
    // The stone request can outlast the result message, so its end is waited for before the
    // balance is read: 10 - 5 = 5.
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    EXPECT_EQ(VCMng::GetStoneNum(), 5);
}

// Covers closing at two early moments: a shop left while its lists load, and a store screen closed
// before it has run a frame.
TEST_F(ShopScreensTest, LeavingAShopBeforeItsScreenIsMadeClosesIt) {
    OpenMenu();
    // Leaving while the lists load: no screen is made when they arrive.
    Enter(ShopMenuController::eType::Gold);
    Frames(3);
    menu->OnBackButtonClick();
    // Gives the lists time to arrive after the shop was left. A screen made by a late reply would
    // show up as a store instance.
    Frames(40);
    EXPECT_EQ(ItemShopMng::GetStoreUIInst(), nullptr);
    EXPECT_TRUE(menu->IsState<&ShopMenuController::SelectState>());

    // A screen closed before its first frame still closes, and the menu's close ends once.
    auto* early =
        shop_ui::Make<ItemStoreUI>("Templates/Shop/ItemStoreUI", UIController::GetUICanvas()->transform());
    early->Close();
    Frames(3);
    EXPECT_TRUE(early->IsClosed());
    EXPECT_TRUE(early->IsEnd());
    int closed = 0;
    menu->Close([&] { ++closed; });
    // Several frames run before the count is read, so a second call of the callback would be
    // noticed as well.
    Frames(5);
    EXPECT_EQ(closed, 1);
}

// Offline, the lists are empty: each shop says so instead of waiting.
class OfflineShopScreensTest : public ShopScreensTest {
protected:
    // Calls HomeWindowTest::SetUp and passes over ShopScreensTest::SetUp, which would load the
    // player. An empty player record is put in place by hand instead, and TearDown is still the
    // inherited one.
    void SetUp() override {
        HomeWindowTest::SetUp();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
    }
};

// The ring shop and the item exchange answer an empty list with a message and return to the
// selection. The gold shop is checked separately, since its screen is made all the same and stays
// open with no plates.
TEST_F(OfflineShopScreensTest, EmptyListsSayThereIsNothingToBuy) {
    for (auto type : {ShopMenuController::eType::Ring, ShopMenuController::eType::ItemExchange}) {
        OpenMenu();
        Enter(type);
        ASSERT_TRUE(WaitMessage()) << static_cast<int>(type);
        EXPECT_EQ(Message(), TextManager::GetText(AllText::PaymentError_ProductList));
        // The shop asks to be closed: the menu goes back to its selection.
        ASSERT_TRUE(message_taps::TapOK(Taps()));
        ASSERT_TRUE(RunUntil([&] { return menu->IsState<&ShopMenuController::SelectState>(); }));
        EXPECT_FALSE(menu->GetRingShop());
        EXPECT_FALSE(menu->GetItemExchange());
        // Each round opens a menu of its own and the field keeps the latest, so this one is
        // destroyed before the next is made.
        engine::Object::Destroy(menu->gameObject());
        Frames(2);
    }
    OpenMenu();
    Enter(ShopMenuController::eType::Gold);
    // Waits for IsBuy and not for plates, as the other tests do, because no plate will come.
    ASSERT_TRUE(
        RunUntil([] { return ItemShopMng::GetStoreUIInst() && ItemShopMng::GetStoreUIInst()->IsBuy(); }));
    EXPECT_EQ(ItemShopMng::GetStoreUIInst()->PlateCount(), 0u);
}

}  // namespace

// The plate's twin leads nowhere: its button reports no shop, and it opens and closes at once
// without an animation of its own.
TEST_F(ShopScreensTest, ThePlatesTwinBuildsItsViewAndItsButtonReportsNothing) {
    RegisterShopComponents();
    engine::GameObject* go =
        engine::GameObject::Create("ShopSelectView", UIController::GetUICanvas()->transform());
    // The view is expected right after the component is added, with no frame run in between.
    auto* twin = go->AddComponent<ShopSelectViewController>();
    ShopSelectPlateView* view = twin->View();
    ASSERT_TRUE(view);
    int reported = 0;
    twin->selectButtonClickDelegate = [&](int) { ++reported; };
    ASSERT_TRUE(view->selectButton);
    // Invokes the click handler directly, so the result does not depend on where the button lies
    // or whether a tap would reach it.
    view->selectButton->onClick.Invoke();
    EXPECT_EQ(reported, 0);
    int ended = 0;
    twin->Open([&] { ++ended; });
    twin->Close([&] { ++ended; });
    // No frame runs between the calls and this check, so both callbacks must have been called from
    // within Open and Close.
    EXPECT_EQ(ended, 2);
    // The object hangs on the canvas and not on a menu, so the fixture's TearDown would not remove
    // it.
    engine::Object::Destroy(go);
}

// The older item shop store keeps the list handed in, absent until one is.
TEST_F(ShopScreensTest, TheItemShopStoreKeepsTheListHandedIn) {
    ItemShopDataManager* store = ItemShopDataManager::Instance();
    EXPECT_FALSE(store->GetItemShopProduct());
    auto product = JsonWrapper::ToObject<ItemShopProduct>(
        R"({"sortID":2,"ProductID":"gold.100","Name":"金貨","Description":"100枚","PictURL":"shop/gold",)"
        R"("Price":120,"SalePrice":100,"Sale":1,"Opt":[3,4]})");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->ProductID, "gold.100");
    EXPECT_EQ(product->SalePrice, 100);
    EXPECT_EQ(product->Opt, (std::vector<int>{3, 4}));
    store->SetItemShopProduct(std::vector<ItemShopProduct>{*product});
    ASSERT_TRUE(store->GetItemShopProduct());
    EXPECT_EQ(store->GetItemShopProduct()->front().Name, "金貨");
    store->SetItemShopProduct(std::nullopt);
    EXPECT_FALSE(store->GetItemShopProduct());
}
