#include <gtest/gtest.h>

#include <string>

#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuBGController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"

namespace {

using Home = HomeMainController;
using Hub = MonsterMenuController;
namespace mmt = monster_menu_test;

// The background behind Home's menus, from the idle hub of the monster menu suites' player.
class HomeMenuBGTest : public mmt::HomeMonsterMenuTest {
protected:
    void ToIdleHub() {
        EnterHome();
        ASSERT_TRUE(RunUntil([&] {
            return InState(Home()->State<&Home::DefaultState>()) ||
                   InState(Home()->State<&Home::LoginBonusState>());
        }));
        if (!InState(Home()->State<&Home::DefaultState>())) PassNoticesToIdleHub();
    }
    // Back to the idle hub, once every closing has ended.
    void BackToIdle() {
        Home()->SetStateFunc(Home()->State<&Home::DefaultState>());
        ASSERT_TRUE(RunUntilState<&Home::DefaultState>());
        Frames(10);
    }
};

// Which menus lie over the background: the quest, monster, shop and summon menus; the farm
// selection, the home menu, the item menu and the world map have none. Back at the idle hub it
// has closed.
TEST_F(HomeMenuBGTest, TheBackgroundLiesBehindTheMenusThatUseIt) {
    ASSERT_NO_FATAL_FAILURE(ToIdleHub());
    EXPECT_FALSE(Home()->GetMenuBG()) << "the idle hub shows its map";
    const struct Case {
        const char* name;
        engine::Button* button;
        void (Home::*handler)();
        FSM::StateFunc state;
        bool background;
    } cases[] = {
        {"quest", Home()->bottomController->view().questButton.Get(), &Home::OnBottomQuestButtonClick,
         Home()->State<&Home::QuestMenuState>(), true},
        {"monster", Home()->bottomController->view().monsterButton.Get(), &Home::OnBottomMonsterButtonClick,
         Home()->State<&Home::MonsterMenuState>(), true},
        {"shop", Home()->bottomController->view().shopButton.Get(), &Home::OnBottomShopButtonClick,
         Home()->State<&Home::ShopMenuState>(), true},
        {"summon", Home()->bottomController->view().gachaButton.Get(), &Home::OnBottomSummonButtonClick,
         Home()->State<&Home::SummonMenuState>(), true},
        {"farm", Home()->bottomController->view().farmButton.Get(), &Home::OnBottomFarmButtonClick,
         Home()->State<&Home::FarmMenuState>(), false},
        {"home menu", Home()->topController->view().menuButton.Get(), &Home::OnTopMenuButtonClick,
         Home()->State<&Home::HomeMenuState>(), false},
        {"items", Home()->topController->view().itemButton.Get(), &Home::OnTopItemButtonClick,
         Home()->State<&Home::MenuItemState>(), false},
        {"world map", Home()->topController->view().worldButton.Get(), &Home::OnTopWorldButtonClick,
         Home()->State<&Home::WorldMapState>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button->interactable) {
            ASSERT_TRUE(Taps().Tap(c.button));
        } else {
            // Locked for this player by the bars' rules; the bar calls this handler once it opens.
            (Home()->*c.handler)();
        }
        ASSERT_TRUE(RunUntil([&] { return InState(c.state); }));
        // The summon menu opens once its masters have come.
        if (c.background) {
            ASSERT_TRUE(RunUntil([&] { return Home()->GetMenuBG() != nullptr; }));
        }
        Frames(10);
        EXPECT_EQ(Home()->GetMenuBG() != nullptr, c.background);
        if (HomeMenuBGController* bg = Home()->GetMenuBG()) {
            EXPECT_TRUE(bg->IsVisible());
            EXPECT_EQ(bg->transform()->parent(), Home()->menuBGRoot->transform());
        }
        ASSERT_NO_FATAL_FAILURE(BackToIdle());
        EXPECT_FALSE(Home()->GetMenuBG()) << "closed with the menu";
    }
}

// From the quest menu straight to the monster menu the background stays, the same one; the
// monster menu hides it while a screen covers the whole display and shows it again after.
TEST_F(HomeMenuBGTest, TheBackgroundStaysAcrossADirectSwitchAndHidesUnderFullScreens) {
    ASSERT_NO_FATAL_FAILURE(ToIdleHub());
    ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().questButton.Get()));
    ASSERT_TRUE(RunUntilState<&Home::QuestMenuState>());
    Frames(10);
    engine::Ref<HomeMenuBGController> bg(Home()->GetMenuBG());
    ASSERT_TRUE(bg);
    ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().monsterButton.Get()));
    ASSERT_TRUE(RunUntilState<&Home::MonsterMenuState>());
    hub = Home()->GetMonsterMenu();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(RunUntil([&] { return hub->MainMenu() != nullptr; }));
    Frames(5);
    EXPECT_EQ(Home()->GetMenuBG(), bg.Get()) << "reused, not made again";
    EXPECT_TRUE(bg->IsVisible());

    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_TRUE(bg->IsVisible()) << "behind the list";
    ASSERT_TRUE(TapPanel(hub->TmpPlayerInfo()->monsterList.front()->playerMonsterID));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    EXPECT_FALSE(bg->IsVisible()) << "the description stands over the model";
    EXPECT_TRUE(bg) << "hidden, not closed";
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_TRUE(bg->IsVisible());
}

}  // namespace
