/*
 * Drives the battle result screen frame by frame with made-up results and checks what its rows
 * show and when it finishes. Settled builds each monster's before and after values through
 * MonsterLogic, the fixture opens the screen on a canvas, and UntilState and Tap walk it through
 * its named states. The path runs from MonsterExp through MonsterStatus when a monster levelled,
 * or to Item when there are rewards, until isFinished turns true. One test checks the gauge
 * arithmetic on a bare row, and the last compares a settled screen with a stored picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/scene/BattleResultController.h"
#include "battle/scene/ResultItemListController.h"
#include "battle/scene/ResultMonsterListController.h"
#include "battle/scene/ResultSkillBoostExpBonusController.h"
#include "data/MonsterLogic.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"
#include "ui/UISetupObject.h"

namespace {

// The curve parameters that MonsterLogic turns into level thresholds. Tests pass one instance to
// Settled and GainFor alike, so gains and levels are worked out on the same curve.
std::shared_ptr<MonsterRarityMasterInfo> Rarity() {
    auto r = std::make_shared<MonsterRarityMasterInfo>();
    r->expParam_0 = 10;
    r->expParam_1 = 2;
    r->expParam_2 = 1.5f;
    return r;
}

// A party monster settled after a battle: `gained` experience on top of what it had, levels
// and status as the rules make them.
BattleMonsterResultInfo Settled(const char* name, int level, int expInLevel, int gained, int maxLevel,
                                std::shared_ptr<MonsterRarityMasterInfo> rarity) {
    BattleMonsterResultInfo e;
    auto m = std::make_shared<MonsterMasterInfo>();
    m->name = name;
    e.monsterMast = m;
    e.rarityMast = rarity;
    e.maxLevel = maxLevel;
    e.beforeLevel = level;
    e.beforeExp = expInLevel;
    // Experience is summed from level 1 upwards, then split again into a level and a remainder.
    // Level 3 with 5 in the level and 12 gained stays at level 3, so afterExp is 5 + 12 = 17.
    const int total = expInLevel + MonsterLogic::CalcMonsterTotalExpForLevel(level, *rarity) + gained;
    e.afterLevel = MonsterLogic::CalcMonsterLevel(*rarity, total, maxLevel);
    e.afterExp = total - MonsterLogic::CalcMonsterTotalExpForLevel(e.afterLevel, *rarity);
    // Max HP follows the level, but the other stats differ before and after even when the level
    // does not change. A row that hides its status therefore does so because of the level, not
    // because the values are equal.
    e.beforeMaxHP = 100 + level;
    e.afterMaxHP = 100 + e.afterLevel;
    e.beforeMaxAP = 50;
    e.afterMaxAP = 52;
    e.beforeAtk = 30, e.afterAtk = 33;
    e.beforeDef = 31, e.afterDef = 34;
    e.beforeWis = 32, e.afterWis = 35;
    e.beforeGut = 33, e.afterGut = 36;
    e.beforeSpd = 34, e.afterSpd = 37;
    return e;
}

// Experience that takes a monster of `level` (at the start of it) `levels` levels up.
int GainFor(const MonsterRarityMasterInfo& r, int level, int levels) {
    // The extra 1 puts the total just past the threshold: a gain of two levels from the start of
    // level 3 ends at level 5 with 1 experience in it.
    return MonsterLogic::CalcMonsterTotalExpForLevel(level + levels, r) -
           MonsterLogic::CalcMonsterTotalExpForLevel(level, r) + 1;
}

// Opens the result screen under a fresh canvas for each test and steps it by whole frames.
class BattleResultTest : public PresentationTest {
protected:
    // The size is assigned before the base SetUp runs, so the base finds 540 x 960 already in
    // place.
    void SetUp() override {
        width = 540;
        height = 960;
        PresentationTest::SetUp();
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");
        canvas = MakeCanvas();
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    // Takes the info by value, so a test that passes its own variable can still read the expected
    // values from it afterwards.
    BattleResultController* OpenScreen(BattleResultInfo info) {
        auto* screen = BattleResultController::Create(canvas->transform());
        screen->Open(std::move(info));
        return screen;
    }
    // Runs until the screen shows its monster rows (opening animations done).
    void UntilState(BattleResultController* s, const std::string& name, int limit = 120) {
        // Runs no frame when the state is already reached, and gives up after `limit` frames so
        // that a stuck screen fails instead of hanging.
        for (int i = 0; i < limit && s->GetStateName() != name; ++i) Frames(1);
        ASSERT_EQ(s->GetStateName(), name);
    }
    // Follows the request with one frame, so callers look at the screen after it has had an update
    // to act on the tap.
    void Tap(BattleResultController* s) {
        s->OnSkipRequest();
        Frames(1);
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(BattleResultTest, GaugesCountToTheSettledExperienceAndOneTapFinishes) {
    auto rarity = Rarity();
    BattleResultInfo info;
    info.monsterResultList = {Settled("ドラバズ", 3, 5, 12, 50, rarity),
                              Settled("ウズロ", 10, 0, 0, 50, rarity)};
    info.skillBoostExpBonus = 0;
    // Guards the setup: with no level gained and no rewards, there are no status pages or items to
    // pass before the end.
    ASSERT_EQ(info.monsterResultList[0].beforeLevel, info.monsterResultList[0].afterLevel);
    auto* s = OpenScreen(info);
    s->OnSkipRequest();  // a tap during the opening is discarded
    UntilState(s, "MonsterExp");
    ASSERT_EQ(s->GetMonsterRows().size(), 2u);
    EXPECT_EQ(s->GetMonsterRows()[0]->GetAddExpText(),
              engine::Format(TextManager::GetText(AllText::BattleResultMonsterAddExpFormat), 0));
    // The bonus widget shows a bonus of 0 too.
    ASSERT_NE(s->GetBonusRow(), nullptr);
    EXPECT_EQ(s->GetBonusRow()->GetText(), "+0%");
    Frames(61);  // the 2-second gauge run
    EXPECT_EQ(s->GetMonsterRows()[0]->GetAddExpText(),
              engine::Format(TextManager::GetText(AllText::BattleResultMonsterAddExpFormat), 12));
    EXPECT_FALSE(s->isFinished);
    // The gauges have already run out, so this tap closes the screen instead of being spent on a
    // jump.
    Tap(s);
    EXPECT_TRUE(s->isFinished);
    EXPECT_TRUE(s->GetItemRows().empty());
}

TEST_F(BattleResultTest, AFirstTapJumpsTheGaugesToTheirEnd) {
    auto rarity = Rarity();
    BattleResultInfo info;
    const int gain = GainFor(*rarity, 3, 2);
    info.monsterResultList = {Settled("ドラバズ", 3, 0, gain, 50, rarity)};
    auto* s = OpenScreen(info);
    UntilState(s, "MonsterExp");
    // Five frames leave the gauges still running, which is what makes the next tap a jump to the
    // end.
    Frames(5);
    Tap(s);
    EXPECT_FLOAT_EQ(s->GetDeltaTime(), BattleResultController::MonsterExpAnimationTime);
    // The tap moved the clock to the end of the run; the row's texts are read one frame later.
    Frames(1);
    const auto& e = info.monsterResultList[0];
    auto* row = s->GetMonsterRows()[0].Get();
    EXPECT_TRUE(row->IsLevelUpShown());
    EXPECT_EQ(row->GetAfterLevelText(),
              engine::Format(TextManager::GetText(AllText::CommonLevelFormat), e.afterLevel));
    EXPECT_EQ(row->GetAddExpText(),
              engine::Format(TextManager::GetText(AllText::BattleResultMonsterAddExpFormat), gain));
    // The tap that completes the gauges does not also leave the screen.
    EXPECT_FALSE(s->isFinished);
}

TEST_F(BattleResultTest, LevelledMonstersShowFourStatusPagesThenFinish) {
    auto rarity = Rarity();
    BattleResultInfo info;
    info.monsterResultList = {Settled("ドラバズ", 3, 0, GainFor(*rarity, 3, 1), 50, rarity),
                              Settled("ウズロ", 8, 0, 0, 50, rarity)};
    // The status pages depend on a level gained, so the test stops here if the setup produced
    // none.
    ASSERT_LT(info.monsterResultList[0].beforeLevel, info.monsterResultList[0].afterLevel);
    auto* s = OpenScreen(info);
    UntilState(s, "MonsterExp");
    Frames(61);
    Tap(s);
    UntilState(s, "MonsterStatus");
    auto* up = s->GetMonsterRows()[0].Get();
    auto* same = s->GetMonsterRows()[1].Get();
    struct Page {
        const char* name0;
        const char* name1;  // none: the second row is hidden
    };
    // In the order the screen must show them; the loop compares page by page.
    const Page pages[] = {{AllText::CommonMonsterMaxHP, AllText::CommonMonsterMaxAP},
                          {AllText::CommonMonsterAtk, AllText::CommonMonsterDef},
                          {AllText::CommonMonsterWis, AllText::CommonMonsterGut},
                          {AllText::CommonMonsterSpd, nullptr}};
    for (int p = 0; p < 4; ++p) {
        // The first page is up on entering the state, so three taps reach the fourth page and one
        // more after the loop finishes.
        if (p > 0) Tap(s);
        EXPECT_EQ(up->GetStatusName(0), TextManager::GetText(pages[p].name0)) << p;
        EXPECT_EQ(up->IsStatusRowShown(1), pages[p].name1 != nullptr) << p;
        if (pages[p].name1) {
            EXPECT_EQ(up->GetStatusName(1), TextManager::GetText(pages[p].name1)) << p;
        }
        // A monster that did not level up shows no status row.
        EXPECT_FALSE(same->IsStatusRowShown(0));
        EXPECT_FALSE(same->IsStatusRowShown(1));
    }
    // The last page is still showing, so these are the speed values from Settled, 34 and 37.
    EXPECT_EQ(up->GetStatusBefore(0), "34");
    EXPECT_EQ(up->GetStatusAfter(0), "37");
    EXPECT_FALSE(s->isFinished);
    Tap(s);
    EXPECT_TRUE(s->isFinished);
    EXPECT_EQ(s->GetMonsterRows().size(), 2u);  // the rows stay up
}

TEST_F(BattleResultTest, TreasureRowsAppearOnlyAfterTheMonsterRowsHaveGone) {
    auto rarity = Rarity();
    BattleResultInfo info;
    info.monsterResultList = {Settled("ドラバズ", 3, 5, 1, 50, rarity)};
    auto reward = std::make_shared<EnemyPartyRewardMasterInfo>();
    reward->category = eQuestRandomRewardCategory::Egg;
    reward->subCategory = 0;
    info.rewardInfoList = {reward};
    auto* s = OpenScreen(info);
    UntilState(s, "MonsterExp");
    Frames(61);
    Tap(s);
    // Right after the tap the screen has not yet reached Item, and no treasure row may exist.
    EXPECT_TRUE(s->GetItemRows().empty());
    UntilState(s, "Item");
    EXPECT_TRUE(s->GetMonsterRows().empty());
    EXPECT_EQ(s->GetBonusRow(), nullptr);
    ASSERT_EQ(s->GetItemRows().size(), 1u);
    // The format yields a text key, not the name itself, so the expected name needs a second
    // lookup.
    const std::string key =
        engine::Format(TextManager::GetText(AllText::RandomRewardCategoryNameFormat), 1, reward->subCategory);
    EXPECT_EQ(s->GetItemRows()[0]->GetItemName(), TextManager::GetText(key));
    EXPECT_EQ(s->GetItemRows()[0]->GetItemNumText(),
              engine::Format(TextManager::GetText(AllText::CommonItemNumFormat), 1));
    Tap(s);
    EXPECT_TRUE(s->isFinished);
}

// Needs no canvas or screen: the fills are read from a row built on its own.
TEST(ResultMonsterRowTest, AtTheLevelCapBothBarsAreFull) {
    ResultMonsterListController row;
    // The last two arguments are equal, so the level has no span to divide by, and both fills must
    // come out as 1.
    row.SetBattleMonsterExpInfo(500, 450, 500, 480, 480);
    EXPECT_FLOAT_EQ(row.GetExpFill(), 1.0f);
    EXPECT_FLOAT_EQ(row.GetAfterExpFill(), 1.0f);
    // The span is 200 - 100 = 100, so 110 fills (110 - 100) / 100 = 0.1 and the after value 150
    // fills 0.5.
    row.SetBattleMonsterExpInfo(110, 100, 150, 100, 200);
    EXPECT_FLOAT_EQ(row.GetExpFill(), 0.1f);
    EXPECT_FLOAT_EQ(row.GetAfterExpFill(), 0.5f);
}

TEST_F(BattleResultTest, GoldenResultScreen) {
    auto rarity = Rarity();
    BattleResultInfo info;
    // Three cases in one picture: a gain of two levels, a gain of 40 from the start of level 8,
    // and a monster already at its maximum level of 12.
    info.monsterResultList = {Settled("ドラバズ", 3, 0, GainFor(*rarity, 3, 2), 50, rarity),
                              Settled("ウズロ", 8, 0, 40, 50, rarity),
                              Settled("ガルム", 12, 30, 20, 12, rarity)};
    info.skillBoostExpBonus = 20;
    auto* s = OpenScreen(info);
    UntilState(s, "MonsterExp");
    // Longer than the gauge run, so the picture is taken with the bars at rest.
    Frames(65);
    // Thumbnail pictures are not downloaded here: their empty slots are left out.
    std::vector<engine::Image*> images;
    canvas->GetComponentsInChildren(images, true);
    for (engine::Image* img : images)
        if (img->GetName() == "picture" && !img->sprite) img->SetEnabled(false);
    // Lets the disabled images drop out of the drawn frame before it is compared.
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(),
                              std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/battle/scene/golden",
                              "battle_result"));
}

}  // namespace
