// The hub's list and information requests refused by their feature (Error 10001), one path at a
// time: each row opens its feature as the player does, and the refusal ends in the feature's
// error text, whose OK leads on to where the row says, never to an empty screen that waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMenuController.h"
#include "home/HomeTestSupport.h"
#include "net/master/MasterSets.h"
#include "shop/ItemShopMng.h"
#include "shop/ShopMenuController.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonMenuController.h"
#include "ui/UICommonMessageWindow.h"

namespace {

using ShopType = ShopMenuController::eType;

class HomeFeatureErrorTableTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
        ASSERT_TRUE(SetMastSummonInfo(ReadDevData("master/Summon.json")));
        ASSERT_TRUE(SetMastArenaInfo(ReadDevData("master/Arena.json")));
        EnterHome();
        // Through the notices as a player closes them, so that no window stays over the hub.
        PassNoticesToIdleHub();
    }
    void TearDown() override {
        s_Server->ClearFaults();
        HomeSceneTest::TearDown();
    }

    static bool HubIdle() { return Home()->IsState<&HomeMainController::DefaultState>(); }
    static bool ShopSelectShown() {
        ShopMenuController* shop = Home()->GetShopMenu();
        return shop && shop->IsState<&ShopMenuController::SelectState>() && shop->GetSelect();
    }
    // The shop menu opened from the hub, then one shop chosen on its selection screen (through
    // the selection's handler: the rows are about the answers, the plates are tapped elsewhere).
    bool OpenShop(ShopType type) {
        Home()->OnBottomShopButtonClick();
        if (!RunUntil([] { return ShopSelectShown(); })) return false;
        Frames(UITap::kSettleFrames);
        Home()->GetShopMenu()->OnSelectButtonClick(static_cast<int>(type));
        return true;
    }
};

TEST_F(HomeFeatureErrorTableTest, EveryRefusedListOrInformationRequestIsToldAndLeadsOn) {
    struct Row {
        const char* path;
        std::function<bool()> open;
        const char* text;
        const char* after;  // what the OK leads to, for the failure message
        std::function<bool()> ledOn;
    };
    const auto summon = [] {
        Home()->OnBottomSummonButtonClick();
        return true;
    };
    const Row rows[] = {
        {"Game/Summon/GetSummonMast.php", summon, AllText::CommonError_Network, "the idle hub",
         [] { return HubIdle() && !Home()->GetSummonMenu(); }},
        {"Game/Summon/GetPickupList.php", summon, AllText::CommonError_Network, "the summon menu",
         [] {
             SummonMenuController* menu = Home()->GetSummonMenu();
             return menu && menu->IsState<&SummonMenuController::MainState>();
         }},
        {"Game/Shop/GoldShopItemList.php", [this] { return OpenShop(ShopType::Gold); },
         AllText::CommonError_Network, "the shop selection", [] { return ShopSelectShown(); }},
        {"Game/Player/GetPlayerGoldShopInfo.php", [this] { return OpenShop(ShopType::Gold); },
         AllText::CommonError_Network, "the shop selection", [] { return ShopSelectShown(); }},
        {"Game/Shop/StoneShopItemList.php", [this] { return OpenShop(ShopType::Stone); },
         AllText::CommonError_Network, "the shop selection", [] { return ShopSelectShown(); }},
        {"Game/Player/GetPlayerStoneShopInfo.php", [this] { return OpenShop(ShopType::Stone); },
         AllText::CommonError_Network, "the shop selection", [] { return ShopSelectShown(); }},
        {"Game/Arena/GetArenaEventState.php",
         [] {
             Home()->OnTopArenaButtonClick();
             return true;
         },
         AllText::CommonError_Network, "the idle hub",
         [] { return HubIdle() && !Home()->IsArenaMenuOpen(); }},
        {"Game/PresentBox/GetPresentBoxInfo.php",
         [this] {
             HomeMenuController* menu = OpenHomeMenu();
             return menu && TapOn(menu->MainMenuUI(), "window/btn_01/btn");
         },
         AllText::CommonError_Network, "the home menu", [] { return Home()->GetHomeMenu() != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        s_Server->SetFaults({{row.path, "error=10001"}});
        ASSERT_TRUE(row.open());
        ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }))
            << "no message for the refusal";
        EXPECT_EQ(MessageWindow()->Windows().back().text, TextManager::GetText(row.text));
        s_Server->ClearFaults();
        Frames(UITap::kSettleFrames);
        ASSERT_TRUE(TapOK());
        EXPECT_TRUE(RunUntil(row.ledOn)) << "the OK did not lead to " << row.after;
        EXPECT_FALSE(MessageWindow()->IsOpen());
        // Back to the idle hub for the next row.
        if (!HubIdle()) Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
        Frames(UITap::kSettleFrames);
    }
}

}  // namespace
