/*
 * Plays the composition result sequence on a fixed clock and checks what it shows at chosen
 * moments. The sequence runs timed steps by itself, then waits for taps: one for each limit-over
 * panel, and the last one brings up the result sheet. Taps that come too early are ignored, so
 * each test first runs enough frames to get past the wait. The 2.8, 1.0 and 1.5 second terms
 * summed in the tests are those timed steps, with a small margin added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterCompositionTestSupport.h"

namespace {

// Each test builds the state after composition by hand and passes it to Start, which supplies the
// state before; no server reply is involved.
class MonsterCompositionPlayerTest : public MonsterCompositionTest {
protected:
    void TearDown() override {
        // The override is static and outlives the player, so it is switched off here; otherwise
        // the result forced by one test would carry over into the next.
        MonsterCompositionPlayerController::CompositionChangeButton(0, false);
        MonsterCompositionTest::TearDown();
    }
    // A player for base monster 1 at level 5 before, `after` after, from limit-over count
    // `limitBefore`, with composition exp `exp`.
    MonsterCompositionPlayerController* Start(
        const PlayerMonsterInfo& after, int limitBefore, int exp,
        eMonsterCompositionResultType result = eMonsterCompositionResultType::Success) {
        // The model stage under the player, where the start and end effects go.
        engine::GameObject* stage =
            engine::GameObject::Create("Stage", UIController::GetUICanvas()->transform());
        stage->AddComponent<engine::RectTransform>();
        auto* player = Make<MonsterCompositionPlayerController>("Templates/Monster/CompositionPlayer");
        if (!player) return nullptr;
        // The same monster and level that the tests build `after` from, so only the fields a test
        // edits count as changed.
        const PlayerMonsterInfo before = Monster(1, 5);
        player->SetCompositionStatus(before.level, before.maxLevel, before.maxHP, before.maxAP, before.atk,
                                     before.def, before.spd, before.wis, before.gut, 0, exp, limitBefore,
                                     before.cost);
        // Set before Open, and counted rather than flagged so that a second call would show.
        player->finishDelegate = [this] { ++finished; };
        player->Open(after, {Monster(3, 2, 31), Monster(3, 3, 32)}, exp, stage->transform(), result, nullptr);
        return player;
    }
    // The cast cuts off the fraction and the extra frame makes up for it, so the wait ends past
    // the moment and not short of it: 2.0 s gives 61 frames, 1.5 s gives 46.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f) + 1); }  // frames of 1/30 s
    void TapAnywhere() { Tap({135, 240}); }

    int finished = 0;
};

}  // namespace

TEST_F(MonsterCompositionPlayerTest, WithoutALimitOverStepTheFirstLateTapShowsTheSheet) {
    PlayerMonsterInfo after = Monster(1, 5);
    // The only difference from the state before, so of the stat rows the sheet should show attack
    // and leave HP hidden.
    after.atk += 3;
    auto* player = Start(after, 0, 0);
    ASSERT_TRUE(player);
    Seconds(2.8f + 1.0f + 1.5f + 0.2f);  // the timed steps have run
    ASSERT_EQ(player->GetChangeAnimCount(), 4);
    EXPECT_FALSE(player->GetLimit());
    EXPECT_TRUE(player->IsTapBlocked());
    TapAnywhere();  // too early: the wait after the gauge is not over
    EXPECT_FALSE(player->GetStateView());
    Seconds(1.5f);
    TapAnywhere();
    MonsterCompositionPlayer* sheet = player->GetStateView();
    ASSERT_TRUE(sheet);
    // The level did not change: the level row and only the changed stat rows show.
    EXPECT_TRUE(sheet->level.root->activeSelf());
    EXPECT_EQ(sheet->level.beforeText->text, sheet->level.afterText->text);
    EXPECT_FALSE(sheet->HP.root->activeSelf());
    EXPECT_TRUE(sheet->Atk.root->activeSelf());
    EXPECT_EQ(sheet->Atk.afterText->text, std::to_string(after.atk));
    ASSERT_TRUE(player->GetEffectEnd());
    // Finishing has to report exactly once and also take away the end effect, which was present
    // until now.
    sheet->finishbtn->onClick.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->GetEffectEnd());
}

TEST_F(MonsterCompositionPlayerTest, TwoLimitOverStepsShowTwoPanelsThenTheSheet) {
    PlayerMonsterInfo after = Monster(1, 6);
    // From count 1 to 3 makes two steps, and the ten extra levels are split between them: the
    // first panel reads m to m + 5 with ×2, the second m + 5 to m + 10 with ×3.
    after.limitOverCount = 3;
    after.maxLevel += 10;
    auto* player = Start(after, 1, 10);
    ASSERT_TRUE(player);
    Seconds(2.8f + 1.0f + 1.5f + 0.2f);
    MonsterCompositionLimitCount* panel = player->GetLimit();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->LimitText->text, "限界突破×2");
    const int m = Monster(1, 5).maxLevel;
    const std::string first =
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionlimitText), m, m + 5);
    // Only the first line is compared; the newline in the prefix makes sure that the upper level
    // ends there and is not the start of a longer number.
    EXPECT_TRUE(panel->LimitCountText->text.starts_with(first + "\n")) << panel->LimitCountText->text;
    Seconds(2.0f);
    TapAnywhere();
    panel = player->GetLimit();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->LimitText->text, "限界突破×3");
    EXPECT_TRUE(panel->LimitCountText->text.starts_with(
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionlimitText), m + 5, m + 10)));
    TapAnywhere();  // blocked again for two seconds
    EXPECT_FALSE(player->GetStateView());
    Seconds(2.0f);
    TapAnywhere();
    EXPECT_FALSE(player->GetLimit());
    ASSERT_TRUE(player->GetStateView());
    // The level changed: every row shows, unchanged ones too.
    EXPECT_TRUE(player->GetStateView()->HP.root->activeSelf());
}

TEST_F(MonsterCompositionPlayerTest, FractionalExperienceShowsOnTheSheetWhileTheGaugeStopsAtTheWholePart) {
    PlayerMonsterInfo after = Monster(1, 5);
    // Great success: the rate of the demo masters makes 7 exp a fraction.
    const float rate =
        MonsterLogic::GetMonsterCompositionExpRate(eMonsterCompositionResultType::GreatSuccess);
    auto* player = Start(after, 0, 7, eMonsterCompositionResultType::GreatSuccess);
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->GetLastExp(), rate * 7.0f);
    // Longer than in the other tests, so that the gauge has reached its end and the wait after it
    // is over too; the single tap then opens the sheet.
    Seconds(2.8f + 1.0f + 1.5f + 5.5f);
    EXPECT_TRUE(player->IsGaugeAtEnd());
    TapAnywhere();
    ASSERT_TRUE(player->GetStateView());
    EXPECT_EQ(player->GetStateView()->nowExp->text, engine::Format("{0}", rate * 7.0f));
}

TEST_F(MonsterCompositionPlayerTest, TheDeveloperOverrideChoosesTheResultText) {
    // Chosen before the player opens, and different from the Success passed to Start, so the text
    // found can come only from the override.
    MonsterCompositionPlayerController::CompositionChangeButton(3, true);
    auto* player = Start(Monster(1, 5), 0, 0, eMonsterCompositionResultType::Success);
    ASSERT_TRUE(player);
    Seconds(2.8f + 1.0f + 0.2f);
    ASSERT_TRUE(player->GetResultText());
    // The name of the instantiated object tells which text was picked: the 3 matches the
    // override's number.
    EXPECT_EQ(player->GetResultText()->GetName(), "ResultText3(Clone)");
}

TEST_F(MonsterCompositionPlayerTest, SeveralLevelsInOneFrameMakeOneLevelUpAndTheBarEndsFull) {
    PlayerMonsterInfo after = Monster(1, 30);
    // Far more experience than the other tests give, so the gauge crosses many levels quickly on
    // its way from 5 to 30.
    auto* player = Start(after, 0, 100000);
    ASSERT_TRUE(player);
    Seconds(2.8f + 1.0f + 1.5f + 0.5f);
    // Sampled while the gauge is still running: the level has moved on and a level-up is up. The
    // exact level is checked only after the further five seconds.
    EXPECT_GT(player->GetShownLevel(), 5);
    EXPECT_TRUE(player->GetLevelUp());
    Seconds(5.0f);
    EXPECT_EQ(player->GetShownLevel(), 30);
    ASSERT_TRUE(player->GetBarFill());
    // The bar is filled by scaling it along x, so 1 is a full bar.
    EXPECT_FLOAT_EQ(player->GetBarFill()->localScale().x, 1.0f);
    EXPECT_TRUE(player->GetBarMax()->activeSelf());
}

TEST_F(MonsterCompositionPlayerTest, GoldenMidEffectAndSheet) {
    PlayerMonsterInfo after = Monster(1, 9);
    // One limit-over step, 0 to 1, so there is one panel and a single tap leads from it to the
    // sheet.
    after.limitOverCount = 1;
    after.maxLevel += 5;
    auto* player = Start(after, 0, 200, eMonsterCompositionResultType::SuperSuccess);
    ASSERT_TRUE(player);
    Seconds(2.8f + 1.0f + 1.5f + 1.0f);
    EXPECT_TRUE(Golden("composition_player_mid"));
    Seconds(2.0f);
    TapAnywhere();
    // Gives the sheet time to settle before its picture is taken.
    Frames(20);
    ASSERT_TRUE(player->GetStateView());
    EXPECT_TRUE(Golden("composition_player_sheet"));
}
