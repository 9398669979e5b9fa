/*
 * Checks the header bar and the monster list of the monster screens one view at a time, without
 * the menu's flow around them. The tests make their views from templates through Make, drive them
 * by direct calls and read back what is shown. The list tests hand a player to Open, change the
 * order of its monsterList in place, and then call UpdateMonsterPanelScrollView to bring the
 * panels in line. What the list settles over time, such as which panels are active, is read after
 * Frames has run.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/ui/RectTransform.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/PartyTestSupport.h"
#include "support/LogCapture.h"

namespace {

using MonsterMenuHeaderTest = PartyScreenTest;

TEST_F(MonsterMenuHeaderTest, TheSortButtonShowsExactlyWhenItHasADelegateAndACaption) {
    auto* header = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(header && header->view);
    // An empty lambda still makes a std::function that tests true, unlike the default-constructed
    // one used for the cases without a delegate.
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
    // One header serves all the cases, so a SetInfo must also undo the one before: the third case
    // has to hide the button that the second left showing.
    for (const Case& c : cases) {
        header->SetInfo(eMonsterMenuBGIconType::List, "title", nullptr,
                        c.delegate ? sort : std::function<void()>(), c.first, c.second);
        EXPECT_EQ(header->IsSortButtonVisible(), c.shown)
            << c.delegate << " '" << c.first << "' '" << c.second << "'";
    }
    // The two-line caption shows the button on its second line alone.
    header->SetSortButtonCaption("", "レベル");
    // The last case passed an empty delegate and the button is still expected here, so this call
    // goes by the two captions alone.
    EXPECT_TRUE(header->IsSortButtonVisible());
    header->SetSortButtonCaption("");
    EXPECT_FALSE(header->IsSortButtonVisible());
}

TEST_F(MonsterMenuHeaderTest, AtMostOneDifficultyMarkShows) {
    auto* header = Make<MonsterMenuBGController>("Templates/UI/MonsterMenuBG");
    ASSERT_TRUE(header && header->view);
    ASSERT_EQ(header->view->difficultyImageList.size(), 3u);
    EXPECT_EQ(header->ShownDifficulty(), -1) << "a new header shows no mark";
    // 0 to 2 pick one of the three images, while 3 lies just past the end and -1 just before the
    // start, and both must leave no mark. Going 0, 2, 1 means that a step must clear a lower mark
    // once and a higher one once.
    const struct {
        int difficulty;
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {1, 1}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        header->ShowDifficulty(c.difficulty);
        EXPECT_EQ(header->ShownDifficulty(), c.shown) << c.difficulty;
    }
    // The loop ended with no mark, so one is shown first to give HideDifficulty something to
    // clear.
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
    // The switch is static and shared by all headers, so turning it on again also restores it for
    // whatever runs next.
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
    // Type and order are set in two steps: the type decides what the panels show, the sort decides
    // which cell a monster takes.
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
    // Child i must hold monster i, so a new order of the monsters has to reach the panels' sibling
    // order too.
    for (int i = 0; i < list->Content()->childCount(); ++i)
        EXPECT_EQ(
            list->Content()->GetChild(i)->gameObject()->GetComponent<MonsterThumbnailController>()->GetId(),
            player->monsterList[i]->playerMonsterID);

    // The first Open passed true and this one passes false, with no Close between them.
    list->Open(player, false, -1);
    auto* grid = list->Content()->gameObject()->GetComponent<engine::GridLayoutGroup>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->padding.bottom, MonsterListMenuController::kNarrowBottomMargin);
}

// A box far longer than the view keeps only the rows in view active. Hidden panels still hold their
// cells and their marks, come into view opened as the content scrolls, follow a new order, and
// the list closes without asking them to animate.
TEST_F(MonsterMenuHeaderTest, ABigBoxKeepsOnlyTheRowsInViewActive) {
    auto player = WorkingCopy();
    // The new IDs run from 100 to 193. With the six monsters already there the box holds 100,
    // which makes 25 rows of four.
    for (int i = 0; i < 94; ++i) player->monsterList.push_back(Monster(100 + i, 1 + i % 6, 2));
    player->maxMonsterNum = 100;
    auto* list = Make<MonsterListMenuController>("Templates/Monster/MonsterListMenu");
    ASSERT_TRUE(list && list->Content());
    list->Open(player, false, -1);
    Frames(30);
    engine::Transform* content = list->Content();
    ASSERT_EQ(content->childCount(), 100);
    auto panelAt = [&](int i) { return content->GetChild(i)->gameObject(); };
    auto cell = [&](int i) { return engine::RectTransform::Of(panelAt(i)->transform())->anchoredPosition; };
    // Indices of the active panels.
    auto active = [&] {
        std::vector<int> out;
        for (int i = 0; i < content->childCount(); ++i)
            if (panelAt(i)->activeSelf()) out.push_back(i);
        return out;
    };
    const int columns = 4;
    const float pitch = 224.0f;  // cell 200, gap 24
    std::vector<int> top = active();
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0);
    EXPECT_EQ(top.size() % columns, 0u) << "whole rows";
    // The indices are collected in ascending order, so a run that starts at 0 and ends at size - 1
    // has no gap.
    EXPECT_EQ(top.back(), static_cast<int>(top.size()) - 1) << "one run of rows";
    EXPECT_LT(top.size(), 30u) << "the rows in view alone";
    // Panel 42 is in column 42 % 4 = 2 and row 42 / 4 = 10, so it shares its x with panel 2 and
    // lies 10 * 224 = 2240 lower.
    for (int i : {5, 42, 99}) {
        EXPECT_EQ(cell(i).x, cell(i % columns).x) << i;
        EXPECT_FLOAT_EQ(cell(i).y, cell(i % columns).y - pitch * static_cast<float>(i / columns)) << i;
    }

    // A mark set while hidden is there once scrolled into view, and the panel shows opened.
    MonsterThumbnailController* last = list->GetPanel(player->monsterList.back()->playerMonsterID);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->gameObject()->activeSelf());
    last->SetIsCheck(true);
    auto* rect = engine::RectTransform::Of(content);
    // The content can travel by its own height less that of its parent, so this offset brings the
    // last row into view.
    const float bottom = rect->rect().height - engine::RectTransform::Of(content->parent())->rect().height;
    ASSERT_GT(bottom, 0.0f);
    rect->anchoredPosition.y = bottom;
    Frames(2);
    std::vector<int> end = active();
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back(), 99);
    EXPECT_EQ(end.front() % columns, 0);
    EXPECT_FALSE(panelAt(0)->activeSelf());
    EXPECT_TRUE(last->gameObject()->activeInHierarchy());
    EXPECT_TRUE(last->view->checkRoot->activeSelf());
    // A normalizedTime of 1.0 or more means that the state has already played to its end.
    const engine::AnimatorStateInfo opened = last->view->animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(opened.IsName(last->view->openAnimatorStateName));
    EXPECT_GE(opened.normalizedTime, 1.0f) << "no opening replayed on scrolling in";

    // The reversed order: the last monster takes the first cell, out of view down here.
    const engine::Vector2 firstCell = cell(0);
    std::reverse(player->monsterList.begin(), player->monsterList.end());
    list->UpdateMonsterPanelScrollView();
    Frames(1);
    EXPECT_EQ(engine::RectTransform::Of(last->transform())->anchoredPosition.x, firstCell.x);
    EXPECT_EQ(engine::RectTransform::Of(last->transform())->anchoredPosition.y, firstCell.y);
    EXPECT_FALSE(last->gameObject()->activeSelf());
    EXPECT_TRUE(panelAt(99)->activeSelf()) << "the first monster, now last, is in view";

    // The capture starts before Close so that it covers whatever is logged while the list closes
    // over the next 60 frames.
    LogCapture log;
    list->Close(nullptr);
    Frames(60);
    EXPECT_FALSE(log.Contains("routine not started"));
}

}  // namespace
