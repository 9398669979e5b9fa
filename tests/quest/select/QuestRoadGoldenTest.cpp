/*
 * Walks once from the idle hub through the world map, the quest list, the supporter list and a
 * supporter's monster to the confirmation, and compares each screen with its stored image. The
 * steps form one path, so a screen that fails to open ends the test there. The fixture fixes the
 * clocks, and Settled waits for the icons before a picture is taken.
 */
#include <filesystem>

#include "data/ItemIconController.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "support/GoldenFrame.h"
#include "ui/UIController.h"

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/select/golden";

// The screens of the quest road drawn at 540 x 960.
class QuestRoadGoldenTest : public QuestRoadTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that it already holds while the base builds the screens.
        drawing = true;
        // Last login times read the same on any day: the device's clock stands on a fixed day and
        // the server's runs from it.
        const engine::DateTime day(2026, 12, 19, 12, 0, 0);
        s_Server->SetClockTo(day);
        QuestRoadTest::SetUp();
        // The day is captured by value because the source goes on being called after this function
        // has returned.
        engine::DateTime::SetNowSource([day] { return day; });
    }
    // Both clocks outlive the test, so they are put back here; later tests would otherwise run on
    // the fixed day.
    void TearDown() override {
        engine::DateTime::SetNowSource({});
        s_Server->SetClockShift(0);
        QuestRoadTest::TearDown();
    }
    // Icons come from the download server in their own time.
    bool Settled() {
        // An icon with a pending id of -1 has no load under way. The icons are gathered anew on
        // each try, because a screen may still be adding some.
        const bool loaded = RunUntil([] {
            std::vector<ItemIconController*> icons;
            UIController::GetUICanvas()->GetComponentsInChildren<ItemIconController>(icons, false);
            for (ItemIconController* icon : icons)
                if (icon->PendingLoadID() != -1) return false;
            return true;
        });
        // These frames run even if the wait ran out; the result speaks only of the icons, and the
        // caller has to check it.
        Frames(30);
        return loaded;
    }
};

TEST_F(QuestRoadGoldenTest, EveryScreenOfTheRoad) {
    ToIdleHub();
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().worldButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return Home()->GetWorldMap() != nullptr; }));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "world_map"));
    // The back key closes the map, and the hub must be in its default state again before the quest
    // menu is opened.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());

    Menu* menu = OpenQuestMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "quest_list"));

    ASSERT_TRUE(ChooseQuest(menu, quest_road_test::kNextQuest));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "supporter_list"));

    // The info button shows the supporter's monster without choosing the supporter, so the list
    // has to come back before one can be chosen.
    ASSERT_TRUE(Taps().Tap(FirstSupporter(menu)->View().infoButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return menu->SupporterMenu()->InfoView() != nullptr; }));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "supporter_monster"));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([&] { return menu->SupporterMenu() && menu->SupporterMenu()->SelectView(); }));
    Frames(3);

    ASSERT_TRUE(ChooseFirstSupporter(menu));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "confirmation"));
}

}  // namespace
