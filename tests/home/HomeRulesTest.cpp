/*
 * Checks the rules behind the home screen with plain values, without building a home scene: login
 * bonus sheets, feature unlocks, the BP count-down, menu badges, the time-limit text and the
 * banner address test. Most cases call a function directly and compare its result. The unlock
 * tests instead go through shared state: a condition list is stored in the single HomeDataManager,
 * HomeLogic picks the rows of one feature from it, and PlayerLogic's answer follows from those
 * rows and the player's cleared quests. The badge counts are shared in the same way, so both
 * groups clean up after themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "home/HomeBannerController.h"
#include "home/HomeDataManager.h"
#include "home/HomeLogic.h"
#include "home/HomeMainController.h"
#include "home/HomeTimeLimit.h"
#include "home/LoginBonusInfo.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "quest/runtime/PlayerQuestInfo.h"
#include "support/DevData.h"

namespace {

// Builds one condition: the feature stays closed until the quest in conditionParam has been
// cleared. Several rows may name the same feature.
std::shared_ptr<FunctionUnlockConditionMasterInfo> Row(int id, eFunction function, int quest) {
    auto row = std::make_shared<FunctionUnlockConditionMasterInfo>();
    row->functionUnlockConditionID = id;
    row->function = function;
    row->conditionParam = quest;
    return row;
}

// The condition list lives in a singleton and outlasts a test. Clearing it after each one keeps
// its rows from locking features in whichever test runs next.
class HomeRulesTest : public ::testing::Test {
protected:
    void TearDown() override {
        HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(nullptr);
    }
};

}  // namespace

// ---- login bonus sheets

TEST(LoginBonusInfoTest, SheetsAreUsedOnceThenAllButTheFirstRepeat) {
    struct Case {
        int sheetNum, count, sheet, idx;
    };
    // Seven days fill a sheet, and after the first pass only sheets 1 and up rotate. With 3
    // sheets, day 22 is in week 3 counting from 0, so the sheet is 1 + (3 - 1) % (3 - 1) = 1, and
    // day 29 gives 1 + (4 - 1) % 2 = 2. The index is (day - 1) % 7, so day 100 gives 99 % 7 = 1.
    const std::vector<Case> cases = {
        {3, 1, 0, 0},
        {3, 7, 0, 6},
        {3, 8, 1, 0},
        {3, 10, 1, 2},
        {3, 14, 1, 6},
        {3, 15, 2, 0},
        {3, 21, 2, 6},
        {3, 22, 1, 0},
        {3, 28, 1, 6},
        {3, 29, 2, 0},
        {3, 36, 1, 0},
        {2, 8, 1, 0},
        {2, 15, 1, 0},
        {2, 22, 1, 0},
        // One sheet (or none) repeats itself where the rule would divide by zero.
        {1, 7, 0, 6},
        {1, 8, 0, 0},
        {1, 15, 0, 0},
        {1, 100, 0, 1},
        {0, 1, 0, 0},
        {0, 9, 0, 1},
        // A count below the first day reads as the first day.
        {3, 0, 0, 0},
        {3, -5, 0, 0},
    };
    for (const Case& c : cases) {
        LoginBonusInfo info;
        info.sheetNum = c.sheetNum;
        EXPECT_EQ(info.CalcSheetNo(c.count), c.sheet) << c.sheetNum << " sheets, day " << c.count;
        // The index does not depend on the number of sheets, so it is asked of the class and not
        // of the object.
        EXPECT_EQ(LoginBonusInfo::CalcSheetIdx(c.count), c.idx) << "day " << c.count;
    }
}

TEST(LoginBonusInfoTest, RowsAreFoundBySheetAndDayWhateverTheirOrder) {
    LoginBonusInfo info;
    info.sheetNum = 2;
    // Both loops run backwards, so a lookup that used the position in the list instead of SheetNo
    // and Idx would fail. Sheet 1 goes in first from index 6 down, which puts its index 3 at
    // position 3.
    for (int sheet : {1, 0})
        for (int idx = 6; idx >= 0; --idx) {
            auto row = std::make_shared<LoginBonusRewardMasterInfo>();
            row->SheetNo = sheet;
            row->Idx = idx;
            // The number encodes its own row, so 102 can only come from sheet 1, index 2.
            row->Num = sheet * 100 + idx;
            info.mast.push_back(row);
        }
    info.mast.erase(info.mast.begin() + 3);  // sheet 1, day 3 missing
    ASSERT_TRUE(info.GetLoginBonusRewardInfo(10));
    EXPECT_EQ(info.GetLoginBonusRewardInfo(10)->Num, 102);
    EXPECT_EQ(info.GetInfoIdx(1, 3), -1);
    // Day 11 maps to sheet 1, index 3, the erased row. The lookup gives an empty pointer and not a
    // neighbouring row, so callers have to check it.
    EXPECT_FALSE(info.GetLoginBonusRewardInfo(11));
    info.loginCount = 7;
    EXPECT_EQ(info.SheetNo(), 0);
    EXPECT_EQ(info.SheetIdx(), 6);
    // Tomorrow of day 7 is the first day of the next sheet.
    EXPECT_EQ(info.GetLoginBonusRewardInfo(info.loginCount + 1)->Num, 100);
}

// ---- unlock conditions

TEST_F(HomeRulesTest, TheRowsOfAFeatureKeepTheirOrderAndANewListReplacesTheOld) {
    auto list = std::make_shared<std::vector<std::shared_ptr<FunctionUnlockConditionMasterInfo>>>();
    list->push_back(Row(1, eFunction::Arena, 2020));
    list->push_back(Row(2, eFunction::Monster, 1002));
    list->push_back(Row(3, eFunction::Arena, 1010));
    HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(list);
    // The manager hands back the very list it was given, not a copy, so later changes to that list
    // would show through it.
    EXPECT_EQ(HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList().get(), list.get());
    auto arena = HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Arena);
    ASSERT_EQ(arena.size(), 2u);
    // The quest numbers descend on purpose: 2020 before 1010 shows that the rows come in list
    // order and are not sorted.
    EXPECT_EQ(arena[0]->conditionParam, 2020);
    EXPECT_EQ(arena[1]->conditionParam, 1010);
    EXPECT_TRUE(HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Summon).empty());

    auto other = std::make_shared<std::vector<std::shared_ptr<FunctionUnlockConditionMasterInfo>>>();
    other->push_back(Row(9, eFunction::Summon, 5));
    HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(other);
    EXPECT_TRUE(HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Arena).empty());
    EXPECT_EQ(HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Summon).size(), 1u);

    // None stored: no rows, every feature open.
    HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(nullptr);
    EXPECT_TRUE(HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Monster).empty());
    PlayerInfo player;
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Monster));
}

// Each feature of the demo data opens with its own quest, and only with all of its quests.
TEST_F(HomeRulesTest, EveryFunctionOpensWhenItsQuestsAreCleared) {
    ASSERT_TRUE(SetMastHomeInfo(ReadDevData("master/Home.json")));
    const std::vector<std::pair<eFunction, int>> functions = {{eFunction::Monster, 1002},
                                                              {eFunction::Farm, 1004},
                                                              {eFunction::Summon, 1006},
                                                              {eFunction::Arena, 1008}};
    PlayerInfo player;
    for (auto [function, quest] : functions) {
        // All features are checked as closed before any quest is cleared, because the next loop
        // changes the same player.
        EXPECT_FALSE(PlayerLogic::IsPlayerUnlockFunction(player, function)) << static_cast<int>(function);
        auto rows = HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(function);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->conditionParam, quest);
    }
    for (auto [function, quest] : functions) {
        // The player starts with no quest set up here, yet GetQuestInfo gives an entry that can be
        // written to, and the unlock check then sees the new count.
        player.GetQuestInfo(quest)->clearCount = 1;
        EXPECT_TRUE(PlayerLogic::IsPlayerUnlockFunction(player, function)) << static_cast<int>(function);
    }
    // A second condition holds the feature back until it too is met.
    auto list = std::make_shared<std::vector<std::shared_ptr<FunctionUnlockConditionMasterInfo>>>();
    list->push_back(Row(1, eFunction::Farm, 1004));
    list->push_back(Row(2, eFunction::Farm, 3000));
    HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(list);
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Farm));
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Monster));  // no rows left
    // Any count above zero meets the condition; 2 serves as well as the 1 used above.
    player.GetQuestInfo(3000)->clearCount = 2;
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockFunction(player, eFunction::Farm));
}

// ---- BP count-down

TEST(HomeBPCountDownTest, APointIsAddedEachTimeTheSecondsFallPastAMultipleOf180) {
    PlayerInfo player;
    player.maxBP = 50;
    player.bp = 48;
    // Two missing points at 180 seconds each give 360. Each point falls due when the remaining
    // seconds reach the next lower multiple of 180.
    float sec = 360.0f;
    // 179 seconds: still two points to go.
    for (int i = 0; i < 179; ++i) sec = HomeMainController::CountDownBP(player, sec, 1.0f);
    EXPECT_EQ(player.bp, 48);
    EXPECT_FLOAT_EQ(sec, 181.0f);
    // The first point when the seconds reach 180, the second when they reach 0.
    sec = HomeMainController::CountDownBP(player, sec, 1.0f);
    EXPECT_EQ(player.bp, 49);
    // 180 - 179.5 leaves half a second. The multiple 180 was already paid by the step before, so
    // starting on it must not add a second point.
    sec = HomeMainController::CountDownBP(player, sec, 179.5f);
    EXPECT_EQ(player.bp, 49);
    sec = HomeMainController::CountDownBP(player, sec, 0.5f);
    EXPECT_EQ(player.bp, 50);
    EXPECT_FLOAT_EQ(sec, 0.0f);
    // Full: the seconds are left alone and nothing more is added.
    sec = HomeMainController::CountDownBP(player, 123.0f, 500.0f);
    // Without the check for a full player, 123 seconds falling to 0 would pass a multiple and add
    // a 51st point.
    EXPECT_FLOAT_EQ(sec, 123.0f);
    EXPECT_EQ(player.bp, 50);
}

TEST(HomeBPCountDownTest, ALongFrameAddsEveryPointPassedButNeverBeyondTheMaximum) {
    PlayerInfo player;
    player.maxBP = 100;
    player.bp = 90;
    // Falling from 1800 to 1260 reaches 1620, 1440 and 1260, which makes three points. The 1260
    // left match the 7 points still missing.
    float sec = HomeMainController::CountDownBP(player, 1800.0f, 540.0f);
    EXPECT_EQ(player.bp, 93);
    EXPECT_FLOAT_EQ(sec, 1260.0f);
    // The server said fewer seconds than the points missing: the count-down still stops at max.
    player.bp = 90;
    sec = HomeMainController::CountDownBP(player, 200.0f, 1000.0f);
    // From 200 only the multiples 180 and 0 are passed, hence two points, and the seconds stop at
    // 0 instead of going negative.
    EXPECT_EQ(player.bp, 92);
    EXPECT_FLOAT_EQ(sec, 0.0f);
    // No seconds left while points are missing: the count-down starts again from the gap.
    player.bp = 98;
    sec = HomeMainController::CountDownBP(player, 0.0f, 1.0f);
    // The gap of two points restarts the count at 360 and the same call already takes off its 1
    // second. The starting 360 is itself a multiple but earns nothing.
    EXPECT_FLOAT_EQ(sec, 359.0f);
    EXPECT_EQ(player.bp, 98);
}

// The total is the sum of the three counts: 2 + 1 + 3 = 6, and 4 once the presents drop to 0. The
// counts are static, so they are reset before and after to keep tests independent.
TEST(HomeBadgeTest, EverySetterRecomputesTheTotal) {
    HomeMainController::ResetBadgesForTesting();
    HomeMainController::SetMenuBadgeCount_Present(2);
    HomeMainController::SetMenuBadgeCount_Mission(1);
    HomeMainController::SetMenuBadgeCount_Friend(3);
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Total(), 6);
    HomeMainController::SetMenuBadgeCount_Present(0);
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Total(), 4);
    // Without a home scene the recount does nothing.
    HomeMainController::UpdatePresentBoxInfo();
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Present(), 0);
    HomeMainController::ResetBadgesForTesting();
}

// ---- small texts

TEST(HomeTimeLimitTest, ADayOrMoreShowsTheFullHours) {
    const engine::DateTime now(2026, 3, 1, 10, 0, 0);
    struct Case {
        engine::DateTime end;
        const char* text;
    };
    // Hours are not wrapped into days: 36 hours reads 36:00:00, and five days and a second reads
    // 120:00:01. An end already past shows zeros, not a negative time.
    const std::vector<Case> cases = {
        {engine::DateTime(2026, 3, 1, 10, 59, 59), "00:59:59"},
        {engine::DateTime(2026, 3, 2, 9, 59, 59), "23:59:59"},
        {engine::DateTime(2026, 3, 2, 10, 0, 0), "24:00:00"},
        {engine::DateTime(2026, 3, 2, 22, 0, 0), "36:00:00"},
        {engine::DateTime(2026, 3, 6, 10, 0, 1), "120:00:01"},
        {engine::DateTime(2026, 3, 1, 9, 0, 0), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeTimeLimitString(c.end, now), c.text);
}

// Only the start of the string decides, and case matters. An http or https address further along,
// in a query, a script or a fragment, does not count, and neither does an upper-case scheme.
TEST(HomeBannerRuleTest, OnlyAFullWebAddressGoesToTheDeviceBrowser) {
    EXPECT_TRUE(HomeBannerController::IsBrowserURL("https://example.com/a"));
    EXPECT_TRUE(HomeBannerController::IsBrowserURL("http://example.com/a"));
    EXPECT_FALSE(HomeBannerController::IsBrowserURL("/html/Game/info/index.php"));
    EXPECT_FALSE(HomeBannerController::IsBrowserURL("html/Game/info/index.php?u=https://example.com"));
    EXPECT_FALSE(HomeBannerController::IsBrowserURL("javascript:alert('https://x')"));
    EXPECT_FALSE(HomeBannerController::IsBrowserURL("file:///etc/passwd#http://"));
    EXPECT_FALSE(HomeBannerController::IsBrowserURL("HTTPS://example.com"));
}
