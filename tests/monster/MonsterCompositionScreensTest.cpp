/*
 * Drives the monster status, feed, skill order, description and leave dialog screens by direct
 * calls instead of taps, and checks what their views show. The screen tests build a screen from
 * its template through the fixture's Make, open it with made-up monsters and read texts, colours
 * and active flags straight from the view. Changed data is handed over by another Open or a setter
 * call, while animated steps are given Frames to run before their result or callback is checked.
 * The last two tests compare whole pictures with golden ones, and one test exercises the text
 * formatter alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionTestSupport.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterLeaveMultiConfirmDialogController.h"
#include "monster/MonsterThumbnailController.h"

namespace {

using InfoMode = eMonsterCompositionWindowAInfoMode;
using StatusMode = eMonsterCompositionWindowAStatusInfoMode;

// An unset reference counts as hidden, so a check that a part is not shown also passes when the
// view has no such part. The object's own flag is read, without a look at its parents.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// For components the game object they sit on decides. A reference to a GameObject matches both
// overloads, and the plain function above then wins over the template.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    return part && part->gameObject()->activeSelf();
}

}  // namespace

// One window is fed the same monster with one field changed at a time, so each SetMonsterInfo must
// also undo what the earlier state had put on the view.
TEST_F(MonsterCompositionTest, StatusWindowShowsFeedBonusesCostAndLimitOverRows) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window && window->view);
    PlayerMonsterInfo m = Monster(1, 5);
    m.feedEffectAtk = 12;
    m.feedEffectDef = -3;
    m.limitOverCount = 2;
    window->Open(m, nullptr);
    MonsterCompositionWindowAView& v = *window->view;
    // The sign of a feed bonus turns into an arrow and the number loses its minus: 12 gives "↑12"
    // and -3 gives "↓3". The HP bonus is not set here and shows as a bare "0", without an arrow.
    EXPECT_EQ(v.otherStatus.otherAtkText->text, "↑12");
    EXPECT_EQ(v.otherStatus.otherDefText->text, "↓3");
    EXPECT_EQ(v.otherStatus.otherHPText->text, "0");
    // The two limit-over steps set above show as two plus signs at the end of the maximum level.
    EXPECT_TRUE(v.maxLevelText->text.ends_with("++")) << v.maxLevelText->text;
    EXPECT_EQ(
        v.limitOverCountText->text,
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionLimitOverCountFormat), 2, 4));
    // The count text is already filled at this point, but its row stays hidden until the mode is
    // switched to composition. There it appears while the experience bar goes away.
    EXPECT_FALSE(Shown(v.limitOverCountRoot));
    window->SetStatusInfoMode(StatusMode::Composition);
    EXPECT_TRUE(Shown(v.limitOverCountRoot));
    EXPECT_FALSE(Shown(v.statusExpBarRoot));

    // Four steps taken: nothing left to show in composition mode.
    m.limitOverCount = 4;
    window->SetMonsterInfo(m);
    EXPECT_FALSE(Shown(v.limitOverCountRoot));

    // A monster with no cost yet shows "??" in both cost texts.
    m.cost = 0;
    window->SetMonsterInfo(m);
    EXPECT_EQ(v.costText->text, "??");
    EXPECT_EQ(v.afterMonsterCostText->text, "??");

    // The acquirable skill categories of the master, each in brackets.
    EXPECT_TRUE(v.acquirableSkillText->text.starts_with("「")) << v.acquirableSkillText->text;
}

// The maximum is reached when level equals maxLevel, here 30 and 30. Going back to level 10 in the
// same window must bring the next-exp text back and hide the full bar again.
TEST_F(MonsterCompositionTest, StatusWindowAtMaxLevelShowsTheFullBarAndNoNextExp) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window && window->view);
    PlayerMonsterInfo m = Monster(1, 30);
    // Monster takes maxLevel from the master when there is one, so it is set here to make both
    // numbers equal whatever the master holds.
    m.maxLevel = 30;
    window->Open(m, nullptr);
    EXPECT_EQ(window->view->statusNextExpText->text, "");
    EXPECT_TRUE(Shown(window->view->statusExpBarMaxImage));
    m.level = 10;
    window->SetMonsterInfo(m);
    EXPECT_NE(window->view->statusNextExpText->text, "");
    EXPECT_FALSE(Shown(window->view->statusExpBarMaxImage));
}

// Opening with a battle unit instead of a player's monster puts the window in battle mode by
// itself. Colours and arrows come from comparing current with base values: attack 50 to 70 is up,
// defence 50 to 30 is down, and speed, left untouched, gets neither arrow.
TEST_F(MonsterCompositionTest, StatusWindowColoursABuffedAndADebuffedBattleUnit) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window && window->view);
    BattleMonsterInfo unit;
    unit.m_Name = "テスト";
    unit.m_BaseStatus.m_Atk = 50;
    unit.m_CurrentStatus.m_Atk = 70;
    unit.m_BaseStatus.m_Def = 50;
    unit.m_CurrentStatus.m_Def = 30;
    window->Open(&unit, nullptr);
    const MonsterCompositionWindowAView& v = *window->view;
    EXPECT_EQ(window->GetStatusInfoMode(), StatusMode::Battle);
    EXPECT_EQ(v.statusAtkView.valueText->text, "70");
    EXPECT_EQ(v.statusAtkView.valueText->color, MonsterCompositionWindowAController::kStatusUpColor);
    EXPECT_TRUE(Shown(v.statusAtkView.upArrowImage));
    EXPECT_EQ(v.statusDefView.valueText->color, MonsterCompositionWindowAController::kStatusDownColor);
    EXPECT_TRUE(Shown(v.statusDefView.downArrowImage));
    EXPECT_FALSE(Shown(v.statusSpdView.upArrowImage) || Shown(v.statusSpdView.downArrowImage));
    EXPECT_FALSE(Shown(v.moveObj));
    EXPECT_TRUE(Shown(v.battleView.root));
}

// The page left at closing is kept for the next opening, except that Equipment falls back to
// Status. The skill detail level must read Summary after each reopening.
TEST_F(MonsterCompositionTest, StatusWindowReopensOnTheSkillAndOtherPagesOnly) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window);
    const PlayerMonsterInfo m = Monster(1, 5);
    const struct {
        InfoMode left;
        InfoMode reopened;
    } cases[] = {{InfoMode::Other, InfoMode::Other},
                 {InfoMode::Equipment, InfoMode::Status},
                 {InfoMode::PassiveSkill, InfoMode::PassiveSkill},
                 {InfoMode::Status, InfoMode::Status}};
    // The cases share one window, so the first Open of a round may still carry the page of the
    // round before. SetInfoMode then puts the window on the page under test.
    for (const auto& c : cases) {
        window->Open(m, nullptr);
        window->SetInfoMode(c.left, false);
        window->Close(nullptr);
        // Gives the closing time to run before the window is opened again.
        Frames(20);
        window->Open(m, nullptr);
        EXPECT_EQ(window->GetInfoMode(), c.reopened) << static_cast<int>(c.left);
        EXPECT_EQ(window->GetActiveSkillInfoMode(), eMonsterSkillInfoMode::Summary);
        // The page roots are indexed by the numeric value of the mode, so the order of the list in
        // the template has to follow the enum.
        EXPECT_TRUE(Shown(window->view->infoRootList[static_cast<size_t>(c.reopened)]));
    }
}

// Three calls give two reports: on, the same again, off. The handler is set after Open, so the
// list holds only what the calls below cause.
TEST_F(MonsterCompositionTest, ASkillToggleSetByCodeIsReportedToTheOwner) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window);
    window->Open(Monster(1, 5), nullptr);
    std::vector<std::pair<int, bool>> reported;
    window->onSkillToggleChange = [&](int row, bool on) { reported.emplace_back(row, on); };
    window->SetIsActiveSkillToggleOn(2, true);
    window->SetIsActiveSkillToggleOn(2, true);  // no change, no report
    window->SetIsActiveSkillToggleOn(2, false);
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    EXPECT_FALSE(window->IsActiveSkillToggleOn(2));
}

TEST_F(MonsterCompositionTest, FeedWindowShowsGuidesForEmptySlotsAndReportsSlotNumbers) {
    auto* screen = Make<MonsterCompositionController>("Templates/Monster/Composition");
    ASSERT_TRUE(screen && screen->windowA && screen->windowB && screen->messageC);
    std::vector<int> dropped, selected;
    screen->onFeedMonsterDrop = [&](int n) { dropped.push_back(n); };
    // An empty list, not a null one, stands for no feeds chosen.
    const std::vector<PlayerMonsterInfo> none;
    int opened = 0;
    screen->Open(Monster(1, 5), &none, 0, [&] { ++opened; });
    MonsterCompositionWindowBController* b = screen->windowB.Get();
    // The five slots are numbered from 0 to 4, and the handlers report these same numbers.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(b->GetThumbnail(n)->view->guideText->text,
                  TextManager::GetText(AllText::HomeMonsterCompositionPanelGuideSelectMember));
    // The third argument of Open is the experience to gain, here 0, and it ends up in this text.
    EXPECT_EQ(b->view->expText->text,
              engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionAddExpFormat), 0));
    EXPECT_EQ(screen->windowA->GetStatusInfoMode(), StatusMode::Composition);
    // An empty slot's remove button still reports its number.
    b->view->monsterViewList[3].dropButton->onClick.Invoke();
    EXPECT_EQ(dropped, std::vector<int>{3});
    // No feed handler: a picture tap is not reported (nor heard).
    b->GetThumbnail(1)->OnSelectButtonClick();
    EXPECT_TRUE(selected.empty());
    // The opened callback is counted only after the frames have run, and it must have come exactly
    // once.
    Frames(30);
    EXPECT_EQ(opened, 1);

    // Six feeds are shown cut to five.
    std::vector<PlayerMonsterInfo> six;
    // The player monster ids run from 10 to 15, so slot 4 holds 14 and the one with 15 is cut off.
    for (int i = 0; i < 6; ++i) six.push_back(Monster(3, 1 + i, 10 + i));
    screen->onFeedMonsterSelect = [&](int n) { selected.push_back(n); };
    screen->Open(Monster(1, 5), &six, 120, nullptr);
    EXPECT_EQ(b->GetThumbnail(4)->GetId(), 14);
    // With a handler set and the slot filled, the same call that went unreported above now reports
    // slot 1.
    b->GetThumbnail(1)->OnSelectButtonClick();
    EXPECT_EQ(selected, std::vector<int>{1});

    int closed = 0;
    screen->Close([&] { ++closed; });
    Frames(30);
    EXPECT_EQ(closed, 1);
}

// Covers three things on the first row: the order number, the info with parts left out, and the
// cycle of detail levels.
TEST_F(MonsterCompositionTest, SkillOrderWindowNumbersRowsAndCyclesItsDetailLevel) {
    auto* window = Make<MonsterCompositionWindowCController>("Templates/Monster/CompositionWindowC");
    ASSERT_TRUE(window && window->view);
    const MonsterOrderSkillView& row = window->view->activeSkillViewList[0];
    // Orders count from 0 but are shown from 1, so order 0 reads "1". An order of -1 means not in
    // the order and hides the number.
    window->SetActiveSkillOrder(0, 0);
    EXPECT_TRUE(Shown(row.numberRoot));
    EXPECT_EQ(row.numberText->text, "1");
    window->SetActiveSkillOrder(0, -1);
    EXPECT_FALSE(Shown(row.numberRoot));
    // Level 0 leaves the level text empty, and a null icon hides the image instead of showing an
    // empty one.
    window->SetActiveSkillInfo(0, nullptr, "ファイア", "", "", 0, "", "");
    EXPECT_EQ(row.levelText->text, "");
    EXPECT_FALSE(Shown(row.iconImage));
    // The cycle has come back to Summary after three clicks. The fourth moves on to the level
    // where the description takes the place of the name.
    for (int i = 0; i < 3; ++i) window->OnActiveSkillInfoButtonClick();
    EXPECT_EQ(window->GetActiveSkillInfoMode(), eMonsterSkillInfoMode::Summary);
    window->OnActiveSkillInfoButtonClick();
    EXPECT_TRUE(Shown(row.descriptionText));
    EXPECT_FALSE(Shown(row.nameText));
}

// Four pages are numbered 0 to 3, so going back from 0 gives 3 and going on from 3 gives 0. The
// index changes within the click, while the window's page is checked once the flip has had its
// frames.
TEST_F(MonsterCompositionTest, DescriptionPagesWrapAroundAndSurviveReopening) {
    auto* screen = Make<MonsterDescriptionController>("Templates/Monster/Description");
    ASSERT_TRUE(screen && screen->windowController);
    screen->Open(Monster(1, 5), nullptr);
    Frames(20);
    screen->OnPrevInfoButtonClick();
    EXPECT_EQ(screen->GetInfoModeIndex(), 3);
    Frames(40);
    EXPECT_EQ(screen->windowController->GetInfoMode(), InfoMode::Other);
    screen->OnNextInfoButtonClick();
    EXPECT_EQ(screen->GetInfoModeIndex(), 0);
    Frames(40);
    EXPECT_EQ(screen->windowController->GetInfoMode(), InfoMode::Status);

    // Two clicks with no frame between them must both count: 0 to 1 to 2, which is the passive
    // skill page.
    screen->OnNextInfoButtonClick();
    screen->OnNextInfoButtonClick();
    Frames(40);
    screen->Close(nullptr);
    Frames(20);
    // Another monster is opened on purpose: the page belongs to the screen and not to the monster
    // shown before.
    screen->Open(Monster(2, 8), nullptr);
    EXPECT_EQ(screen->windowController->GetInfoMode(), InfoMode::PassiveSkill);
    EXPECT_TRUE(Shown(screen->view->selectInfoMarkerList[2]));
    EXPECT_FALSE(Shown(screen->view->selectInfoMarkerList[0]));

    // A refresh in place keeps the page and plays no animation.
    Frames(20);
    ASSERT_TRUE(screen->windowController->IsOpen());
    PlayerMonsterInfo changed = Monster(2, 9);
    // The window is checked with no frame run after this call, so a refresh that closed and
    // reopened it would be noticed.
    screen->SetMonsterInfo(changed);
    EXPECT_TRUE(screen->windowController->IsOpen());
    EXPECT_EQ(screen->windowController->GetInfoMode(), InfoMode::PassiveSkill);

    // Every button hidden (summon result, ring shop): pages still flip; unset actions do nothing.
    screen->SetFeedButtonEnabled(false);
    screen->SetLockButtonEnabled(false);
    screen->SetSkillRearrangeButtonEnabled(false);
    screen->SetPrevMonsterButtonEnabled(false);
    screen->SetNextMonsterButtonEnabled(false);
    // No lock action has been set on this screen, so the call must pass without effect. The page
    // click after it goes from 2 to 3.
    screen->OnLockButtonClick();
    screen->OnNextInfoButtonClick();
    EXPECT_EQ(screen->GetInfoModeIndex(), 3);
}

// The list is given as ids 7, 3, 2 and comes out as 3, 2, 7. The SRare one leads, and the two of
// equal rarity follow with the lower player monster id first, not in the order given.
TEST_F(MonsterCompositionTest, LeaveDialogShowsHighestRarityFirstAndEmptiesUnusedAnchors) {
    auto* dialog =
        Make<MonsterLeaveMultiConfirmDialogController>("Templates/Monster/LeaveMultiConfirmDialog");
    ASSERT_TRUE(dialog && dialog->view);
    // Monster 1 is of rarity Rare, monster 2 of SRare.
    dialog->Open({Monster(1, 1, 7), Monster(2, 1, 3), Monster(1, 1, 2)}, nullptr);
    std::vector<int> order;
    for (const auto& m : dialog->GetMonsterInfoList()) order.push_back(m.playerMonsterID);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 7}));
    const auto& anchors = dialog->view->monsterThumbnailRootList;
    EXPECT_EQ(anchors[2]->childCount(), 1);
    // Reopening with one monster must clear the thumbnails of the three before. No frame runs
    // before the child counts are read, so the old ones have to leave their anchors at once.
    dialog->Open({Monster(1, 1, 9)}, nullptr);
    EXPECT_EQ(anchors[0]->childCount(), 1);
    EXPECT_EQ(anchors[1]->childCount(), 0);
    EXPECT_EQ(anchors[2]->childCount(), 0);
}

// Master texts go into patterns as arguments, and a pattern of the text table with a stray brace
// or a bracket without a number shows as written: the formatter never fails on them.
TEST_F(MonsterCompositionTest, BrokenFormatPatternsShowAsText) {
    // The first case shows that an inserted text is not scanned again: the "{1}" inside the name
    // stays as it is. In the last case the bracket never closes, so the pattern is kept whole and
    // the name is not used.
    const struct {
        const char* pattern;
        const char* name;
        const char* shown;
    } cases[] = {
        {"{0}をもう一度", "{1}ウルフ", "{1}ウルフをもう一度"},
        {"{0}をもう一度{", "ウルフ", "ウルフをもう一度{"},
        {"}{0}", "ウルフ", "}ウルフ"},
        {"{}{0}", "ウルフ", "{}ウルフ"},
        {"{x}{0}", "ウルフ", "{x}ウルフ"},
        {"{0:", "ウルフ", "{0:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Format(c.pattern, std::string(c.name)), c.shown) << c.pattern;
}

TEST_F(MonsterCompositionTest, GoldenStatusWindowPagesAndCompositionScreen) {
    auto* window = Make<MonsterCompositionWindowAController>("Templates/Monster/CompositionWindowA");
    ASSERT_TRUE(window);
    PlayerMonsterInfo m = Monster(1, 12);
    m.feedEffectAtk = 12;
    m.feedEffectDef = -3;
    m.limitOverCount = 1;
    window->Open(m, nullptr);
    // Lets the opening animation finish, so that the picture does not catch it halfway.
    Frames(20);
    EXPECT_TRUE(Golden("status_window_status"));
    const struct {
        InfoMode mode;
        const char* name;
    } pages[] = {{InfoMode::ActiveSkill, "status_window_active"},
                 {InfoMode::PassiveSkill, "status_window_passive"},
                 {InfoMode::Other, "status_window_other"}};
    for (const auto& p : pages) {
        window->SetInfoMode(p.mode, false);
        Frames(2);
        EXPECT_TRUE(Golden(p.name));
    }
    // The status window has to be gone before the next screen is drawn, or it would be in that
    // picture too. The frame after it lets the removal take effect.
    engine::Object::Destroy(window->gameObject());
    Frames(1);

    auto* screen = Make<MonsterCompositionController>("Templates/Monster/Composition");
    ASSERT_TRUE(screen);
    // Open gets the address of this list, so it is kept in a local that lives until the picture is
    // taken.
    const std::vector<PlayerMonsterInfo> feeds = {Monster(3, 4, 21), Monster(3, 6, 22)};
    screen->Open(Monster(1, 12), &feeds, 340, nullptr);
    screen->ShowDecideDialog(
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionDialogMessageFormat), 1200),
        [] {});
    Frames(20);
    EXPECT_TRUE(Golden("composition_screen"));
}

// The captions are set before opening, so the picture covers the buttons with their texts as well
// as the page.
TEST_F(MonsterCompositionTest, GoldenDescription) {
    auto* screen = Make<MonsterDescriptionController>("Templates/Monster/Description");
    ASSERT_TRUE(screen);
    screen->SetFeedButtonCaption("合成");
    screen->SetLockButtonCaption("ロック");
    screen->SetSkillRearrangeButtonCaption("スキル並べ替え");
    screen->Open(Monster(2, 20), nullptr);
    Frames(20);
    EXPECT_TRUE(Golden("description"));
}
