#include <gtest/gtest.h>

#include "data/ItemIconController.h"
#include "device/WebViewController.h"
#include "farm/PlayerFarmInfo.h"
#include "home/HomeBannerController.h"
#include "home/HomeMapViewController.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuOptionController.h"
#include "home/HomeTestSupport.h"
#include "home/LoginBonusController.h"
#include "net/TextureLoadMgr.h"
#include "net/master/GetMastFarmInfoResponse.h"
#include "social/HomeMenuMissionController.h"
#include "support/GoldenFrame.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"
#include "title/UserAccountMenuController.h"
#include "ui/UIController.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/home/golden";

// The Home scene drawn at 540 x 960.
class HomeGoldenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        drawing = true;
        HomeSceneTest::SetUp();
    }
    void TearDown() override {
        ClearAreaQuests();
        HomeSceneTest::TearDown();
    }
};

}  // namespace

TEST_F(HomeGoldenTest, TheLoginBonusSheetAndTheIdleHub) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    LoginBonusController* bonus = Home()->GetLoginBonusController();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
    ASSERT_TRUE(WaitForPictures());
    Frames(10);  // the stamp has landed
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "login_bonus"));
    bonus->OnBack();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "login_bonus_next"));
    bonus->OnBack();
    ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
    ASSERT_TRUE(TapOn(Home()->GetNewsPage()->gameObject(), "btn_close"));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    ASSERT_TRUE(WaitForPictures(true));
    Frames(5);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_idle"));
}

// The avatar on the player's area marker, in front of the map and under the bars; the quit
// dialog of the common UI covers them all.
TEST_F(HomeGoldenTest, TheAvatarOnItsMarkerAndTheQuitDialogOverIt) {
    AddAreaQuests({{5001, 1}, {5002, 2}});
    PlayerDataManager::Instance()->GetPlayerInfo()->GetQuestInfo(5002)->playCount = 1;
    EnterHome();
    PassNoticesToIdleHub();
    HomeMapViewController* map = Home()->mapViewController.Get();
    ASSERT_TRUE(map && map->IsInitialized());
    ASSERT_TRUE(RunUntil([&] { return map->Player()->GetModel()->IsLoaded(); }));
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_map_avatar"));

    Home()->OnOnApplicationCloseWinow();
    ASSERT_TRUE(RunUntilState<&HomeMainController::ApplicationCloseWindowState>());
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_quit_dialog"));
}

// The options reached as a player reaches them: the top bar's menu button, then the home menu's
// option button; from there the stone balance and the account menu, each tapped through hit
// testing and drawn above the window it came from.
TEST_F(HomeGoldenTest, TheOptionsMenuFromTheHomeMenuLeadsToStonesAndTheAccountMenu) {
    EnterHome();
    PassNoticesToIdleHub();
    HomeMenuController* menu = OpenHomeMenu();
    ASSERT_TRUE(menu);
    Frames(10);
    // The mission button tapped five times: one mission window, which takes the later taps.
    for (int i = 0; i < 5; ++i) Taps().Tap(menu->MainMenuUI(), "window/btn_03/btn");
    HomeMenuMissionController* missions = menu->MissionMenu();
    ASSERT_TRUE(missions);
    std::vector<HomeMenuMissionController*> opened;
    menu->gameObject()->GetComponentsInChildren(opened, true);
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(TapBound(missions->Layout(), "close"));
    Frames(10);
    EXPECT_FALSE(menu->MissionMenu());

    ASSERT_TRUE(Click(menu->MainMenuUI(), "window/btn_04/btn"));
    HomeMenuOptionController* options = menu->OptionMenu();
    ASSERT_TRUE(options && options->Layout());
    EXPECT_FALSE(MessageWindow()->IsOpen()) << "the option button still answers with a message";
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_options"));

    ASSERT_TRUE(Click(options->Layout(), "window/btn_01/btn"));
    auto* stone = options->gameObject()->GetComponentInChildren<HomeMenuStone>(true);
    ASSERT_TRUE(stone && stone->IsOpen());
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_options_stone"));
    ASSERT_TRUE(Click(stone->Layout(), "window/btn_close/btn"));
    EXPECT_FALSE(stone->IsOpen());

    ASSERT_TRUE(Click(options->Layout(), "window/btn_02/btn"));
    UserAccountMenuController* account = options->AccountWindow();
    ASSERT_TRUE(account);
    ASSERT_TRUE(RunUntil([&] { return account->IsInMainMenuState() && account->MainMenu(); }));
    Frames(12);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_account_menu"));
}

// Back from the farm: the guide's header with the player's farm under the menu header, the farm
// drawn behind them.
TEST_F(HomeGoldenTest, TheFarmSelectionOverTheFarm) {
    ASSERT_TRUE(SetMastFarmInfo(ReadDevData("master/Farm.json")));
    // Three farms, the second closed: the first ripe, the third growing.
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    player->farmList.clear();
    const engine::DateTime now = GlobalMgr::GetNow();
    for (int id = 1; id <= 3; ++id) {
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->farmID = id;
        farm->isRelease = id != 2;
        player->farmList.push_back(farm);
    }
    auto plant = [&](int idx, engine::DateTime at) {
        auto p = std::make_shared<PlayerFarmPlantInfo>();
        p->itemID = 200001;
        p->localPlantTime = at;
        player->farmList[static_cast<size_t>(idx)]->plantList.push_back(p);
    };
    plant(0, now.AddHours(-48));
    plant(2, now);
    GlobalMgr::SetSceneParam(static_cast<int>(HomeMainController::eSceneParam::FARM));
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::FarmMenuState>());
    GlobalMgr::SetSceneParam(0);
    ASSERT_TRUE(Home()->GetFarmSelect());
    ASSERT_TRUE(WaitForPictures());
    Frames(40);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "farm_selection"));
}
