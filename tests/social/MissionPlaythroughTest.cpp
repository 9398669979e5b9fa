#include <gtest/gtest.h>

#include "data/ItemIconController.h"
#include "engine/input/Input.h"
#include "home/HomeTestSupport.h"
#include "home/HomeWindowUtil.h"
#include "home/PresentBoxDataManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "net/master/GetMastMissionInfoResponse.h"
#include "social/HomeMenuMissionController.h"
#include "social/HomeMissionData.h"
#include "social/ListWindowTabButtonViewController.h"
#include "social/ListWindowViewController.h"
#include "social/MissionLogic.h"
#include "support/GoldenFrame.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

// The mission window opened from the home menu of the Home scene, drawn for its golden.
class MissionPlaythroughTest : public HomeSceneTest {
protected:
    void SetUp() override {
        drawing = true;
        HomeSceneTest::SetUp();
        ASSERT_TRUE(SetMastMissionInfo(ReadDevData("master/Mission.json")));
    }
    // The reward icons come from the download server in their own time.
    bool WaitForIcons() {
        return RunUntil([] {
            std::vector<ItemIconController*> icons;
            UIController::GetUICanvas()->GetComponentsInChildren<ItemIconController>(icons, false);
            for (ItemIconController* icon : icons)
                if (icon->PendingLoadID() != -1) return false;
            return true;
        });
    }
    static bool IsShowing(UICommonMessageWindow* dialog) { return dialog && dialog->IsOpen(); }
    static bool Received(int missionID) {
        auto record =
            MissionLogic::GetPlayerMissionInfo(*PlayerDataManager::Instance()->GetPlayerInfo(), missionID);
        return record && record->isRewardReceived;
    }
};

}  // namespace

// The day's login reaches the first login mission: its reward is collected in the mission
// window, arrives in the present box, and the window redraws with the next threshold.
TEST_F(MissionPlaythroughTest, AReachedMissionIsCollectedInTheWindowIntoThePresentBox) {
    EnterHome();
    PassNoticesToIdleHub();
    HomeMenuController* menu = OpenHomeMenu();
    ASSERT_TRUE(menu);
    engine::GameObject* badge = menu->MainMenuUI()->transform()->Find("window/btn_03/btn/new")->gameObject();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(HomeWindowUtil::GetText(badge, "Text_no"), "1");

    ASSERT_TRUE(Click(menu->MainMenuUI(), "window/btn_03/btn"));
    HomeMenuMissionController* window = menu->MissionMenu();
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitForIcons());
    Frames(20);
    auto entries = window->Entries();
    ASSERT_GE(entries.size(), 2u);
    // Complete first: the login mission offers its reward.
    EXPECT_EQ(HomeWindowUtil::GetText(entries[0], "list/Text_01"), "1日ログインする");
    ASSERT_TRUE(HomeWindowUtil::Child(entries[0], "list/btn_01")->activeSelf());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(),
                              std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/social/golden",
                              "MissionWindow"));

    const size_t presents = PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size();
    ASSERT_TRUE(TapOn(entries[0], "list/btn_01/btn"));
    // A second tap while the request runs sends nothing.
    Home()->OnRequestAchieveMission(102);
    ASSERT_TRUE(RunUntil([] { return IsShowing(Home()->MissionRewardDialog()); }));
    EXPECT_TRUE(Received(101));
    EXPECT_FALSE(MissionLogic::GetPlayerMissionInfo(*PlayerDataManager::Instance()->GetPlayerInfo(), 102));
    ASSERT_TRUE(TapOK(Home()->MissionRewardDialog()));
    Frames(5);
    // The rebuilt view has missions whose opening was never told: the new-mission dialog.
    ASSERT_TRUE(IsShowing(Home()->NewMissionDialog()));
    ASSERT_TRUE(TapOK(Home()->NewMissionDialog()));
    Frames(5);
    EXPECT_FALSE(Home()->NewMissionDialog());
    EXPECT_FALSE(Home()->IsNewMissionOpen());
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Mission(), 0);

    // Redrawn: the login target's next threshold, and the collected one on the Achieved tab.
    entries = window->Entries();
    ASSERT_FALSE(entries.empty());
    for (engine::GameObject* entry : entries)
        EXPECT_FALSE(HomeWindowUtil::Child(entry, "list/btn_01")->activeSelf());
    ASSERT_TRUE(TapOn(window->TabButton(1)->toggle()->gameObject()));
    entries = window->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(HomeWindowUtil::GetText(entries[0], "list/Text_01"), "1日ログインする");

    // The reward waits in the present box.
    std::optional<GetPresentBoxInfoTransaction::Response> box;
    PresentBoxTransactionManager::Instance().GetPresentBoxInfo([&](const auto& r) { box = r; });
    ASSERT_TRUE(RunUntil([&] { return box.has_value(); }));
    ASSERT_EQ(box->presentBoxInfoList.size(), presents + 1);
    EXPECT_EQ(box->presentBoxInfoList.back()->title, "ミッション達成報酬");
    EXPECT_EQ(box->presentBoxInfoList.back()->itemNum, 500);

    // The window's close button and the back key close it and leave the home menu open.
    ASSERT_TRUE(TapBound(window->Layout(), "close"));
    Frames(5);
    EXPECT_FALSE(menu->MissionMenu());
    ASSERT_TRUE(Click(menu->MainMenuUI(), "window/btn_03/btn"));
    ASSERT_TRUE(menu->MissionMenu());
    presentation->Input().Queue([] {
        engine::Input::KeyDown(engine::eKeyCode::Escape);
        engine::Input::KeyUp(engine::eKeyCode::Escape);
    });
    Frames(5);
    EXPECT_FALSE(menu->MissionMenu());
    EXPECT_TRUE(InState(Home()->State<&HomeMainController::HomeMenuState>()));
}
