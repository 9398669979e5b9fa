#include <memory>

#include "data/PlayerInfo.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/PartyTestSupport.h"

namespace {

using MonsterMenuHeaderTest = PartyScreenTest;

TEST_F(MonsterMenuHeaderTest, TheSortButtonShowsExactlyWhenItHasADelegateAndACaption) {
    auto* header = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(header && header->view);
    const std::function<void()> sort = [] {};
    struct Case {
        bool delegate;
        const char* first;
        const char* second;
        bool shown;
    } cases[] = {
        {true, "並び替え", "", true},
        {true, "並び替え", "レベル", true},
        {true, "", "", false},
        {false, "並び替え", "レベル", false},
    };
    for (const Case& c : cases) {
        header->SetInfo(eMonsterMenuBGIconType::List, "title", nullptr,
                        c.delegate ? sort : std::function<void()>(), c.first, c.second);
        EXPECT_EQ(header->IsSortButtonVisible(), c.shown)
            << c.delegate << " '" << c.first << "' '" << c.second << "'";
    }
    // The two-line caption shows the button on its second line alone.
    header->SetSortButtonCaption("", "レベル");
    EXPECT_TRUE(header->IsSortButtonVisible());
    header->SetSortButtonCaption("");
    EXPECT_FALSE(header->IsSortButtonVisible());
}

TEST_F(MonsterMenuHeaderTest, AtMostOneDifficultyMarkShows) {
    auto* header = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(header && header->view);
    ASSERT_EQ(header->view->difficultyImageList.size(), 3u);
    EXPECT_EQ(header->ShownDifficulty(), -1) << "a new header shows no mark";
    const struct {
        int difficulty;
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {1, 1}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        header->ShowDifficulty(c.difficulty);
        EXPECT_EQ(header->ShownDifficulty(), c.shown) << c.difficulty;
    }
    header->ShowDifficulty(1);
    header->HideDifficulty();
    EXPECT_EQ(header->ShownDifficulty(), -1);
}

TEST_F(MonsterMenuHeaderTest, TheBackKeySwitchTurnsEveryLiveHeadersBackButton) {
    auto* a = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    auto* b = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(a && b);
    BackBtnMgr::SetKeyEnable(false);
    EXPECT_FALSE(a->IsBackButtonEnabled());
    EXPECT_FALSE(b->IsBackButtonEnabled());
    BackBtnMgr::SetKeyEnable(true);
    EXPECT_TRUE(a->IsBackButtonEnabled());
    EXPECT_TRUE(b->IsBackButtonEnabled());
}

// The cost sort hides the levels and shows the costs; back on the level sort the same panels show
// their levels again. A narrow list keeps its bottom margin after a plain reopen.
TEST_F(MonsterMenuHeaderTest, TheListShowsCostsOnTheCostSortOnTheSamePanels) {
    auto* list = Make<MonsterListMenuController>("Templates/Monster/MonsterListMenu");
    ASSERT_TRUE(list);
    auto player = WorkingCopy();
    player->SetMonsterSortType(eMonsterSortType::Cost);
    player->SortMonsterInfoList();
    list->Open(player, true, -1);
    Frames(1);
    ASSERT_EQ(list->Panels().size(), 6u);
    MonsterThumbnailController* panel = list->GetPanel(12);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->view->sortText->text, "10");
    EXPECT_FALSE(panel->view->levelText->gameObject()->activeSelf());
    EXPECT_EQ(list->MonsterNumText()->text, "6/" + std::to_string(player->maxMonsterNum));

    player->SetMonsterSortType(eMonsterSortType::Level);
    player->SortMonsterInfoList();
    list->UpdateMonsterPanelScrollView();
    EXPECT_EQ(list->GetPanel(12), panel) << "panels are reused";
    EXPECT_EQ(panel->view->sortText->text, "");
    EXPECT_TRUE(panel->view->levelText->gameObject()->activeSelf());
    for (int i = 0; i < list->Content()->childCount(); ++i)
        EXPECT_EQ(
            list->Content()->GetChild(i)->gameObject()->GetComponent<MonsterThumbnailController>()->GetId(),
            player->monsterList[i]->playerMonsterID);

    list->Open(player, false, -1);
    auto* grid = list->Content()->gameObject()->GetComponent<engine::GridLayoutGroup>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->padding.bottom, MonsterListMenuController::kNarrowBottomMargin);
}

}  // namespace
