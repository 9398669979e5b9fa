/*
 * Checks the farm rules with fixed master data and no server: growth time, planting, expansion,
 * vermin marks, plot layout and row counts. The fixture loads feed, item and size lists into
 * shared managers and gives one player farm 2, some money and 12 feed. Tests call the static
 * FarmLogic functions, which change that player in place, then read the farm, the held items or
 * the money back. Times are offsets from a fixed planting moment, so no result depends on the wall
 * clock.
 */
#include "farm/FarmLogic.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/ItemDataManager.h"
#include "data/PlayerInfo.h"
#include "farm/FarmDataManager.h"
#include "support/MakeList.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int kFeed = 200003;

// The master lists live in singletons that outlast a test, so each test loads them afresh and
// drops them again; the player is a plain member and starts new each time.
class FarmLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeedMasterInfo feed;
        feed.itemID = kFeed;
        // The fraction matters: the timer counts 30 minutes per plant, while the progress is
        // measured against 30.7.
        feed.harvestTime = 30.7f;
        FeedMasterInfo slow;
        slow.itemID = kFeed + 1;
        slow.harvestTime = 45.0f;
        ItemDataManager::Instance()->SetFeedMasterInfoList(MakeList({feed, slow}));
        ItemMasterInfo item;
        item.itemID = kFeed;
        item.maxNum = 999;
        ItemDataManager::Instance()->SetItemMasterInfoList(MakeList({item}));
        // Each entry starts with the size and ends with the price of reaching it; the two middle
        // numbers multiply to the plots shown, such as 4 x 5 = 20 for size 3.
        FarmDataManager::Instance()->SetFarmSizeMasterInfoList(
            MakeList({FarmSizeMasterInfo{0, 3, 3, 0}, FarmSizeMasterInfo{1, 3, 4, 1000},
                      FarmSizeMasterInfo{2, 3, 5, 3000}, FarmSizeMasterInfo{3, 4, 5, 6000}}));
        player.userID = 42;
        player.gm = 10000;
        auto farm = std::make_shared<PlayerFarmInfo>();
        farm->farmID = 2;
        player.farmList.push_back(farm);
        // Planting uses up these 12, so a test that needs more has to add them first.
        player.AddItem(kFeed, 12);
    }
    void TearDown() override {
        ItemDataManager::Instance()->SetFeedMasterInfoList(nullptr);
        ItemDataManager::Instance()->SetItemMasterInfoList(nullptr);
        FarmDataManager::Instance()->SetFarmSizeMasterInfoList(nullptr);
    }
    PlayerFarmInfo& Farm() { return *player.GetFarmInfo(2); }

    PlayerInfo player;
    const DateTime planted = DateTime(2026, 3, 1, 10, 0, 0);
};

TEST_F(FarmLogicTest, GrowthCountsWholeMinutesButProgressUsesTheFractionalTime) {
    ASSERT_TRUE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 5, planted, false, "2026-03-01 10:00:00"));
    // The fraction is dropped per plant, before multiplying: 5 x 30 minutes = 9000 seconds.
    // Dropping it after 5 x 30.7 = 153.5 would give 9180.
    EXPECT_EQ(FarmLogic::GrowthSeconds(kFeed, 5), 9000);

    auto fresh = FarmLogic::Growth(Farm(), planted);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->total.TotalMinutes(), 150.0);
    EXPECT_FALSE(fresh->ripe);
    // A new planting does not start at zero: 150 whole minutes remain out of 153.5, which gives
    // about 0.023.
    EXPECT_NEAR(fresh->progress, 1.0 - 150.0 / 153.5, 1e-5);
    EXPECT_EQ(FarmLogic::TimerText(fresh->remaining), "02:30:00");

    struct Case {
        TimeSpan after;
        bool ripe;
        const char* text;
    };
    // Five plants take 2:30:00, so these sit one second before ripeness, exactly on it and far
    // beyond it.
    const Case cases[] = {
        {TimeSpan(2, 29, 59), false, "00:00:01"},
        {TimeSpan(2, 30, 0), true, "00:00:00"},
        {TimeSpan(9, 0, 0), true, "00:00:00"},  // long past: shown as nothing left
    };
    for (const Case& c : cases) {
        auto growth = FarmLogic::Growth(Farm(), planted + c.after);
        ASSERT_TRUE(growth);
        EXPECT_EQ(growth->ripe, c.ripe) << c.text;
        EXPECT_EQ(FarmLogic::TimerText(growth->remaining), c.text);
        if (c.ripe)
            EXPECT_EQ(growth->progress, 1.0f);
        else
            EXPECT_LT(growth->progress, 1.0f);
    }

    // Hours run 0..23: whole days are not shown, but the selection's text leads with them.
    EXPECT_EQ(FarmLogic::TimerText(TimeSpan(25, 1, 2)), "01:01:02");
    EXPECT_EQ(FarmLogic::TimeSpanText(24 * 3600 + 3600 + 60 + 1), "1.01:01:01");
    EXPECT_EQ(FarmLogic::TimeSpanText(59), "00:00:59");
    // With no plants there is nothing to time, so the result is empty rather than ripe.
    Farm().plantList.clear();
    EXPECT_FALSE(FarmLogic::Growth(Farm(), planted));
}

TEST_F(FarmLogicTest, PlantingStoresTheVerminTimeEvenWithoutVerminAndRefusesOneThatDoesNotRead) {
    ASSERT_TRUE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 4, planted, false, "2024-03-01 04:05:06"));
    EXPECT_EQ(Farm().verminAppearTime, DateTime(2024, 3, 1, 4, 5, 6));
    EXPECT_FALSE(Farm().hasVermin);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Normal);
    ASSERT_EQ(Farm().plantList.size(), 4u);
    for (const auto& plant : Farm().plantList) {
        EXPECT_EQ(plant->userID, 42);
        EXPECT_EQ(plant->itemID, kFeed);
        EXPECT_EQ(plant->localPlantTime, planted);
        EXPECT_EQ(plant->serverPlantTime, planted);
        EXPECT_EQ(plant->condition, eFarmPlantCondition::Normal);
    }
    EXPECT_EQ(player.GetItemInfoByItemID(kFeed)->num, 8);

    // A time that is not in the exact form changes nothing at all.
    for (const char* bad : {"2024-03-01T04:05:06", "2024-03-01", "", "2024-13-01 04:05:06"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 2, planted, true, bad));
        EXPECT_EQ(Farm().plantList.size(), 4u);
        EXPECT_FALSE(Farm().hasVermin);
        EXPECT_EQ(player.GetItemInfoByItemID(kFeed)->num, 8);
    }
    // The last plants of an item take its entry with them.
    ASSERT_TRUE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 8, planted, true, "2024-03-01 04:05:06"));
    EXPECT_FALSE(player.GetItemInfoByItemID(kFeed));
    EXPECT_FALSE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 9, kFeed, 1, planted, true, "2024-03-01 04:05:06"));
}

TEST_F(FarmLogicTest, ExpansionPaysThePriceOfTheNewSizeAndMoneyStopsAtZero) {
    Farm().size = 2;
    FarmLogic::ExpandFarmSize(player, 2);
    EXPECT_EQ(Farm().size, 3);
    // The price is that of size 3, the one being entered: 10000 - 6000 = 4000.
    EXPECT_EQ(player.gm, 4000);
    // Back to size 2 so the same 6000 is due, now against only 500; the money ends at 0, not
    // -5500.
    Farm().size = 2;
    player.gm = 500;
    FarmLogic::ExpandFarmSize(player, 2);
    EXPECT_EQ(player.gm, 0);
}

TEST_F(FarmLogicTest, VerminMarksSetTheConditionOrClearTheFriend) {
    Farm().friendVermin = 77;
    FarmLogic::ThrowVermin(player, 2);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Bad);
    FarmLogic::ExterminateVermin(player, 2);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Good);
    // Neither mark touches the friend's vermin; only the separate clear call below resets it.
    EXPECT_EQ(Farm().friendVermin, 77);
    FarmLogic::ClrFriendVermin(player, 2);
    EXPECT_EQ(Farm().friendVermin, 0);
}

TEST_F(FarmLogicTest, PlotsShowBySizeAndFillRowByRow) {
    // One entry per size from 0 to 8; a larger kMaxSize needs more entries here, or the loop reads
    // past the end.
    const int shown[] = {9, 12, 15, 20, 25, 30, 35, 42, 49};
    for (int size = 0; size <= FarmLogic::kMaxSize; ++size) {
        int count = 0;
        for (int plot = 0; plot < 49; ++plot) count += FarmLogic::IsPlotShown(plot, size);
        EXPECT_EQ(count, shown[size]) << "size " << size;
    }

    // PlotPlants gives the plant for each plot; this searches the other way, from a plant's
    // position in the list to its plot, with -1 when it has none.
    auto plotOf = [](const std::vector<int>& plots, int plant) {
        for (int p = 0; p < static_cast<int>(plots.size()); ++p)
            if (plots[p] == plant) return p;
        return -1;
    };
    ASSERT_TRUE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 9, planted, false, "2026-03-01 10:00:00"));
    auto centre = FarmLogic::PlotPlants(Farm());
    // Plots are numbered row * 7 + column. Size 0 uses rows and columns 2 to 4, so nine plants run
    // from plot 16 to plot 32.
    EXPECT_EQ(plotOf(centre, 0), 2 * 7 + 2);
    EXPECT_EQ(plotOf(centre, 8), 4 * 7 + 4);

    Farm().size = 1;
    // Nine of the 12 feed are gone, so the 3 left need topping up before 12 can be planted.
    player.AddItem(kFeed, 12);
    ASSERT_TRUE(
        FarmLogic::UpdatePlayerFarmPlantInfo(player, 2, kFeed, 12, planted, false, "2026-03-01 10:00:00"));
    auto withRow5 = FarmLogic::PlotPlants(Farm());
    // Size 1 adds row 5 below the same three columns, so the tenth plant opens that row at plot
    // 37.
    EXPECT_EQ(plotOf(withRow5, 9), 5 * 7 + 2);
    EXPECT_EQ(plotOf(withRow5, 11), 5 * 7 + 4);

    // Only the size changes here; the same 12 plants are laid out again from the top left corner.
    Farm().size = 8;
    auto full = FarmLogic::PlotPlants(Farm());
    EXPECT_EQ(plotOf(full, 0), 0);
    EXPECT_EQ(plotOf(full, 11), 11);
    // The second planting replaced the first nine plants, so there are 12 in all and plot 12 stays
    // empty, marked by -1.
    EXPECT_EQ(full[12], -1);

    // The width comes from the largest size in the loaded list, here size 3, and is 0 once no list
    // is set.
    EXPECT_EQ(FarmLogic::GetMaxSizeFarmWidth(), 4);
    FarmDataManager::Instance()->SetFarmSizeMasterInfoList(nullptr);
    EXPECT_EQ(FarmLogic::GetMaxSizeFarmWidth(), 0);
}

TEST_F(FarmLogicTest, GridRowsCountAPartRow) {
    // Items, columns, expected rows: 4 in 3 columns needs a second, partly filled row, and zero
    // columns gives 0 instead of a division by zero.
    const int cases[][3] = {{4, 3, 2}, {3, 3, 1}, {0, 3, 0}, {7, 3, 3}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(FarmLogic::GridRows(c[0], c[1]), c[2]) << c[0] << " in " << c[1];
}

}  // namespace
