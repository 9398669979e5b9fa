/*
 * Runs the item menu on the UI canvas by itself, without the Home scene, against a test server.
 * Items are opened from a category list, then sold or used through a confirm dialog, and the
 * result is read both from the window texts and from the player record. A refused request is
 * produced by setting a fault for its server path before the ok is pressed. The menu does not
 * close on its own: it asks through requestClose, and its owner calls Close.
 */
#include "home/HomeMenuItemController.h"

#include <optional>

#include "data/PlayerLogic.h"
#include "engine/text/Format.h"
#include "home/HomeItemRows.h"
#include "home/HomeWindowTest.h"
#include "ui/UIController.h"
#include "ui/UICount.h"
#include "ui/UIItemListWindow.h"

namespace {

constexpr int c_Salve = 100001;  // きずぐすり, 10 gold; a new player holds 5
constexpr int c_Ticket = 110001;

class HomeMenuItemTest : public HomeWindowTest {
protected:
    void SetUp() override {
        HomeWindowTest::SetUp();
        // The player is loaded after the base set-up and before a menu is made, since the lists
        // show what the player holds.
        LoadPlayer();
    }
    HomeMenuItemController* OpenMenu() {
        auto* menu = engine::GameObject::Create("item", UIController::GetUICanvas()->transform())
                         ->AddComponent<HomeMenuItemController>();
        // Only counts the requests, so the menu stays open after its close button and a second
        // press can be tested.
        menu->requestClose = [this] { ++closeRequests; };
        // Gives the menu frames to build and open; tests use its layout right after this returns.
        Frames(8);
        return menu;
    }
    static std::string Text(engine::GameObject* root, const char* path) {
        return HomeWindowUtil::GetText(root, path);
    }
    static std::string Dialog(engine::GameObject* layout) {
        // The text node is searched at any depth, so the same helper reads the confirm and the
        // result dialogs.
        return HomeWindowUtil::GetText(HomeWindowUtil::FindDeep(layout, "Text_02"), "");
    }
    // A press on a counter button, released in the next frame.
    ::testing::AssertionResult TapCounter(UICount* counter) { return Taps().Tap(counter); }
    ::testing::AssertionResult TapItem(HomeMenuItemController* menu, int itemID) {
        // A missing row is reported with its item ID rather than passed on as null to the tap.
        engine::GameObject* row = ItemRow(menu, itemID);
        if (!row) return ::testing::AssertionFailure() << "item " << itemID << " is not listed";
        return TapOn(row, "list");
    }
    // Reads the player record and not the window, so a sale or use is checked by what the player
    // really has left.
    int Held(int itemID) { return PlayerLogic::GetObjectNum(*Player(), eObjectType::Item, itemID); }
    bool WaitOK(HomeMenuItemController* menu) {
        return RunUntil([&] { return menu->IsOKOpen(); });
    }

    int closeRequests = 0;
};

// The six category buttons with their icons, and a category's tabbed list.
TEST_F(HomeMenuItemTest, TheMenuAndACategoryListShowTheirLabelsWhole) {
    HomeMenuItemController* menu = OpenMenu();
    ASSERT_TRUE(menu->IsOpen());
    Frames(20);
    EXPECT_TRUE(Golden("item_menu"));
    EXPECT_TRUE(TapBound(menu->MainMenuLayout(), "1"));  // the fruits, with a tab per kind
    ASSERT_TRUE(menu->IsItemListOpen());
    Frames(20);
    EXPECT_TRUE(Golden("item_list"));
}

TEST_F(HomeMenuItemTest, AnItemIsSoldInTheChosenQuantity) {
    HomeMenuItemController* menu = OpenMenu();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_TRUE(TapBound(menu->MainMenuLayout(), "0"));
    ASSERT_TRUE(menu->IsItemListOpen());
    Frames(2);
    auto* list = menu->ItemListWindow()->GetComponentInChildren<UIItemListWindow>(true);
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->Tabs().empty());
    EXPECT_EQ(list->Tabs()[0].itemList.front()->itemID, c_Salve);

    EXPECT_TRUE(TapItem(menu, c_Salve));
    ASSERT_TRUE(menu->IsItemSaleWindowOpen());
    engine::GameObject* sale = menu->SaleLayout();
    EXPECT_EQ(Text(sale, "Text_name"), "きずぐすり");
    EXPECT_EQ(Text(sale, "Text_no"), "5個");
    EXPECT_EQ(Text(sale, "Text_use"), "1個");
    EXPECT_EQ(Text(sale, "Text_j"), "10G");
    // Kept before the sale so that the gain can be checked without fixing the starting gold.
    const int gold = Player()->gm;
    EXPECT_EQ(Text(sale, "Text_j_have02"), engine::Format("{0:N0}G", gold));

    EXPECT_TRUE(TapCounter(menu->CountPlus()));
    EXPECT_EQ(menu->ItemNum(), 2);
    // Two at 10 gold each; the price follows the counter at once.
    EXPECT_EQ(Text(sale, "Text_j"), "20G");

    EXPECT_TRUE(TapBound(menu->SaleLayout(), "sale"));
    ASSERT_TRUE(menu->IsConfirmOpen());
    EXPECT_EQ(Dialog(menu->ConfirmLayout()), "きずぐすりを2個売却して20Gを受け取りますか？");
    Press(menu->ConfirmLayout(), "dummy/btn_ok/btn");
    // A second sale would show below as 1 salve left and 40 gold gained in place of 3 and 20.
    Press(menu->ConfirmLayout(), "dummy/btn_ok/btn");  // a second ok while selling does nothing
    ASSERT_TRUE(WaitOK(menu));
    EXPECT_EQ(Dialog(menu->OKLayout()), "アイテムを売却しました。");
    EXPECT_FALSE(menu->IsConfirmOpen());
    EXPECT_FALSE(menu->IsItemSaleWindowOpen());
    EXPECT_FALSE(menu->IsItemListOpen());
    // 5 held minus 2 sold.
    EXPECT_EQ(Held(c_Salve), 3);
    EXPECT_EQ(Player()->gm, gold + 20);
    Press(menu->OKLayout(), "dummy/btn_ok/btn");
    EXPECT_FALSE(menu->IsOKOpen());
    // Keys have to work again after the last dialog, or the player could not go back.
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
}

TEST_F(HomeMenuItemTest, TheCountersWrapAtTheirEnds) {
    HomeMenuItemController* menu = OpenMenu();
    EXPECT_TRUE(TapBound(menu->MainMenuLayout(), "0"));
    EXPECT_TRUE(TapItem(menu, c_Salve));
    ASSERT_TRUE(menu->IsItemSaleWindowOpen());
    // Minus at 1 wraps to the owned count; plus at the owned count wraps to 1.
    EXPECT_TRUE(TapCounter(menu->CountSub()));
    // From 1 the minus goes to 5, the number held, and the plus then returns to 1.
    EXPECT_EQ(menu->ItemNum(), 5);
    EXPECT_TRUE(TapCounter(menu->CountPlus()));
    EXPECT_EQ(menu->ItemNum(), 1);
    // The back key closes the sale window only.
    BackKey();
    EXPECT_FALSE(menu->IsItemSaleWindowOpen());
    EXPECT_TRUE(menu->IsItemListOpen());
}

TEST_F(HomeMenuItemTest, ARefusedSaleShowsNoSuccessText) {
    HomeMenuItemController* menu = OpenMenu();
    EXPECT_TRUE(TapBound(menu->MainMenuLayout(), "0"));
    EXPECT_TRUE(TapItem(menu, c_Salve));
    EXPECT_TRUE(TapBound(menu->SaleLayout(), "sale"));
    // Set only now, after the windows are open, so that the sale request is what fails.
    s_Server->SetFaults({{"Game/Player/SellItem.php", "error=10005"}});
    Press(menu->ConfirmLayout(), "dummy/btn_ok/btn");
    ASSERT_TRUE(WaitOK(menu));
    EXPECT_NE(Dialog(menu->OKLayout()), "アイテムを売却しました。");
    // After a refusal the sale window stays, so the player can try again, and nothing is taken
    // from the 5 held.
    EXPECT_TRUE(menu->IsItemSaleWindowOpen());
    EXPECT_EQ(Held(c_Salve), 5);
}

TEST_F(HomeMenuItemTest, ABonusTicketIsUsedAndAFailedUseSaysNoSuccess) {
    // Empty until the answer arrives, so the wait below ends on success and on error alike; the
    // ticket count after it shows that the present came.
    std::optional<eNetworkError> error;
    PresentBoxTransactionManager::Instance().ReceivePresent(
        {5}, [&](const ReceivePresentTransaction::Response& r) { error = r.Error; });
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    ASSERT_EQ(Held(c_Ticket), 1);

    HomeMenuItemController* menu = OpenMenu();
    EXPECT_TRUE(TapBound(menu->MainMenuLayout(), "5"));
    EXPECT_TRUE(TapItem(menu, c_Ticket));
    ASSERT_TRUE(menu->IsConfirmOpen());
    EXPECT_EQ(Dialog(menu->ConfirmLayout()), "ランク経験値アップ券を使用しますか？");
    s_Server->SetFaults({{"Game/Player/UseBonusTicket.php", "error=10005"}});
    Press(menu->ConfirmLayout(), "dummy/btn_ok/btn");
    ASSERT_TRUE(WaitOK(menu));
    // The dialog still appears after a failure, so its text is searched for the success wording,
    // which must be absent.
    EXPECT_EQ(Dialog(menu->OKLayout()).find("使用しました"), std::string::npos);
    EXPECT_EQ(Held(c_Ticket), 1);
    Press(menu->OKLayout(), "dummy/btn_ok/btn");

    // Without this the second attempt would meet the same error. The ticket is still listed
    // because the failed use did not spend it.
    s_Server->ClearFaults();
    EXPECT_TRUE(TapItem(menu, c_Ticket));
    Press(menu->ConfirmLayout(), "dummy/btn_ok/btn");
    ASSERT_TRUE(WaitOK(menu));
    // rfind with position 0 matches only at the start, so this is a prefix check; the effect's own
    // wording after it is left open.
    EXPECT_EQ(Dialog(menu->OKLayout()).rfind("ランク経験値アップ券を使用しました。\n効果は", 0), 0u);
    EXPECT_EQ(Held(c_Ticket), 0);
}

TEST_F(HomeMenuItemTest, TheCloseButtonRequestsOnceAndCloseCallsBack) {
    HomeMenuItemController* menu = OpenMenu();
    ASSERT_TRUE(Press(menu->MainMenuLayout(), "window/btn_close/btn"));
    Press(menu->MainMenuLayout(), "window/btn_close/btn");
    EXPECT_EQ(closeRequests, 1);
    // The result of the tap is ignored on purpose: what counts is that no list opens.
    TapBound(menu->MainMenuLayout(), "0");  // after the close request nothing opens
    EXPECT_FALSE(menu->IsItemListOpen());
    bool closed = false;
    menu->Close([&] { closed = true; });
    // No frame runs in between, so the callback must have been called before Close returned.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(menu->IsOpen());
}

}  // namespace
