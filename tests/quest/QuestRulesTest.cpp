/*
 * Pins the arithmetic and lookup rules of quests with small hand-made values: feeding counts, play
 * cost, reward draws, order types and master lookups. The Pick functions take the drawn number as
 * an argument, so their boundaries can be tested exactly, while the GetRandom functions draw for
 * themselves and are repeated where one lucky draw could hide a mistake. Tests that need masters
 * set them on the manager singletons first, and a lookup made before that finds nothing.
 */
#include <gtest/gtest.h>

#include "data/PlayerInfo.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/AreaLogic.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "support/EngineTest.h"
#include "support/MakeList.h"

namespace {

class QuestRulesTest : public EngineTest {};

// Points are random x 1.33 + symbol x 4, rounded. Below 16 the count is 1. From 16 on it is 2, and
// 3 when the remainder r of dividing by 16 is above extra. The last two cases give 333000 points
// with r = 8, so extra 0 yields 3 and extra 15 yields 2: the count does not grow with the points.
TEST_F(QuestRulesTest, FeedingCountWindowsOfSixteenPoints) {
    struct Case {
        int random, symbol, extra, expected;
    };
    const Case cases[] = {
        {11, 0, 0, 1},   // 14.63 rounds to 15
        {12, 0, 0, 2},   // 15.96 rounds to 16, r = 0
        {12, 0, 15, 2},  //
        {0, 4, 7, 2},    // 16 exactly
        {3, 3, 0, 2},    // 3.99 + 12 rounds to 16
        {25, 0, 0, 3},   // 33.25 -> 33, r = 1 > 0
        {25, 0, 1, 2},   // r = 1 is not above 1
        {20, 1, 14, 3},  // 26.6 + 4 -> 31, r = 15
        {20, 1, 15, 2},  //
        {0, 0, 0, 1},    //
        {100000, 50000, 0, 3}, {100000, 50000, 15, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestLogic::CalcFeedingCount(c.random, c.symbol, c.extra), c.expected)
            << c.random << " random, " << c.symbol << " symbol, extra " << c.extra;
}

TEST_F(QuestRulesTest, PlayCostAddsHalfABPPerExcessCostRoundedUp) {
    QuestMasterInfo quest;
    quest.questPlayCost = 5;
    PlayerInfo player;
    player.maxPartyCost = 50;
    // Only the cost is set, as the party total is what gets compared with maxPartyCost.
    auto member = [](int cost) {
        auto m = std::make_shared<PlayerMonsterInfo>();
        m->cost = cost;
        return m;
    };
    struct Case {
        std::vector<std::shared_ptr<PlayerMonsterInfo>> party;
        int expected;
    };
    const Case cases[] = {
        {{member(20), member(30)}, 5},             // at the limit
        {{member(20), nullptr, member(31)}, 6},    // excess 1: an empty slot is skipped
        {{member(20), member(32)}, 6},             // excess 2
        {{member(20), member(30), member(3)}, 7},  // excess 3 = ceil(1.5)
        {{}, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestLogic::CalcQuestPlayCost(quest, player, c.party), c.expected);
}

// One number is drawn and the rates are added up until they reach it. What the rates leave short
// of 1 is the chance of getting nothing.
TEST_F(QuestRulesTest, TreasureDrawsWalkTheRatesAndMayYieldNothing) {
    auto group = [](int id, float rate) {
        QuestTreasureRewardGroupMasterInfo g;
        g.questTreasureRewardGroupID = id;
        g.dropRate = rate;
        return std::make_shared<const QuestTreasureRewardGroupMasterInfo>(g);
    };
    // The running totals are 0.25 and 0.5. A draw of 0.6 lies beyond both and gives null, while
    // 0.5 still belongs to group 2 because the upper bound is included. Quarters are exact in a
    // float, so that boundary check is reliable.
    const std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>> groups{group(1, 0.25f), group(2, 0.25f)};
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup(groups, 0.6f), nullptr);
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup(groups, 0.5f)->questTreasureRewardGroupID, 2);
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup(groups, 0.1f)->questTreasureRewardGroupID, 1);
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup(groups, 0.0f)->questTreasureRewardGroupID, 1);
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup({}, 0.0f), nullptr);
    EXPECT_EQ(QuestLogic::PickTreasureRewardGroup({group(3, 0.0f)}, 0.5f), nullptr);

    // Through the masters: a treasure with no groups never yields, whatever is drawn.
    QuestDataManager::Instance()->SetQuestTreasureRewardGroupMasterInfoList(nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(QuestLogic::GetRandomTreasureRewardMasterInfoWithTreasureID(1), nullptr);
}

TEST_F(QuestRulesTest, WeightedRewardDrawNeverPicksAZeroRate) {
    auto row = [](int id, int rate) {
        QuestRewardMasterInfo r;
        r.questRewardID = id;
        r.rate = rate;
        return std::make_shared<const QuestRewardMasterInfo>(r);
    };
    // The weights add up to 8. Draws 0 to 2 fall to row 1 and 3 to 7 to row 3; row 2 has no width,
    // so draw 3 must pass over it.
    const std::vector<MasterRef<QuestRewardMasterInfo>> rows{row(1, 3), row(2, 0), row(3, 5)};
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(QuestLogic::PickQuestReward(rows, d)->questRewardID, d < 3 ? 1 : 3) << d;
    // With no rows, or with weights adding up to zero, there is nothing to draw from and the
    // result is null.
    EXPECT_EQ(QuestLogic::GetRandomQuestRewardMasterInfo({}), nullptr);
    EXPECT_EQ(QuestLogic::GetRandomQuestRewardMasterInfo({row(1, 0), row(2, 0)}), nullptr);
    // A negative rate weighs nothing rather than shifting the walk.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(QuestLogic::GetRandomQuestRewardMasterInfo({row(1, -5), row(2, 1)})->questRewardID, 2);
}

// A slot holding -1 is empty; one other value is enough to spoil the result. An empty list has no
// filled slot and therefore counts as good.
TEST_F(QuestRulesTest, GoodJobMeansEveryFeedingSlotEmpty) {
    EXPECT_TRUE(QuestLogic::IsGoodJob({-1, -1, -1, -1, -1}));
    EXPECT_FALSE(QuestLogic::IsGoodJob({-1, 120, -1, -1, -1}));
    EXPECT_TRUE(QuestLogic::IsGoodJob({}));
}

TEST_F(QuestRulesTest, OrderTypeAndRetryFollowTheQuestRecord) {
    QuestMasterInfo quest;
    // Both orders are set at once to show that the monster category takes precedence over the
    // party cost.
    quest.orderMonsterCategory = eMonsterCategory::Wolf;
    quest.orderPartyCost = 30;
    EXPECT_EQ(quest.orderType(), eQuestOrderType::MonsterCategory);
    // Max stands for no category, which lets the party cost through; a cost of 0 likewise means no
    // order.
    quest.orderMonsterCategory = eMonsterCategory::Max;
    EXPECT_EQ(quest.orderType(), eQuestOrderType::PartyCost);
    quest.orderPartyCost = 0;
    EXPECT_EQ(quest.orderType(), eQuestOrderType::None);
    quest.orderPlayerRankMax = 10;
    EXPECT_EQ(quest.orderType(), eQuestOrderType::PlayerRank);

    EXPECT_FALSE(quest.IsRetryEnable());  // Main
    quest.questType = eQuestType::Daily;
    EXPECT_TRUE(quest.IsRetryEnable());
    // A value cast from a plain number, to show that retry is not granted to every type other than
    // Main.
    quest.questType = static_cast<eQuestType>(6);
    EXPECT_FALSE(quest.IsRetryEnable());
}

TEST_F(QuestRulesTest, LookupsTakeTheFirstMatchAndExactKeys) {
    auto* quests = QuestDataManager::Instance();
    auto* areas = AreaDataManager::Instance();
    // Before the masters arrive every lookup finds nothing.
    EXPECT_FALSE(quests->GetQuestMasterInfo(5));
    EXPECT_TRUE(quests->GetQuestAchievementRewardMasterInfoList(1, 1).empty());
    EXPECT_TRUE(areas->GetQuestMasterInfoListOfArea(1, 1, eQuestDifficulty::Normal).empty());
    EXPECT_FALSE(QuestLogic::GetEventBattleMasterInfoWithTag(5, "boss"));

    // Two rows share ID 5 to show that the earlier one wins. No row has ID 9, which the area links
    // below rely on.
    QuestMasterInfo a, b, c, d;
    a.questID = 5;
    a.questName = "first";
    b.questID = 5;
    b.questName = "second";
    c.questID = 7;
    quests->SetQuestMasterInfoList(MakeList({a, b, c}));
    EXPECT_EQ(quests->GetQuestMasterInfo(5)->questName, "first");

    areas->SetAreaQuestMasterInfoList(MakeList<AreaQuestMasterInfo>({{1, 1, eQuestDifficulty::Normal, 5},
                                                                     {1, 1, eQuestDifficulty::Normal, 9},
                                                                     {1, 1, eQuestDifficulty::Normal, 7},
                                                                     {1, 1, eQuestDifficulty::Hard, 7}}));
    // Of the three Normal links, quest 9 has no master row and is dropped, leaving 5 and 7 in link
    // order. The AreaLogic call returns the links themselves and so still counts three.
    auto listed = areas->GetQuestMasterInfoListOfArea(1, 1, eQuestDifficulty::Normal);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->questID, 5);
    EXPECT_EQ(listed[1]->questID, 7);
    EXPECT_EQ(AreaLogic::GetAreaQuestMasterInfoListOfArea(1, 1, eQuestDifficulty::Normal).size(), 3u);
    // Quest 7 is linked at Normal and at Hard, and the earlier row decides.
    EXPECT_EQ(areas->GetAreaOfQuestInfo(1, 7)->difficulty, eQuestDifficulty::Normal);

    // The lookup goes by rewardID 3, not by the row's own ID 1, and both ends of the rank range 5
    // to 9 are included.
    QuestRewardMasterInfo row;
    row.questRewardID = 1;
    row.rewardID = 3;
    row.rankMin = 5;
    row.rankMax = 9;
    quests->SetQuestAcievementRewardMasterInfoList(MakeList({row}));
    for (int rank : {5, 9}) EXPECT_EQ(quests->GetQuestAchievementRewardMasterInfoList(3, rank).size(), 1u);
    for (int rank : {4, 10}) EXPECT_TRUE(quests->GetQuestAchievementRewardMasterInfoList(3, rank).empty());

    // Quest ID and name both have to match, and the name is case-sensitive.
    quests->SetQuestSymbolBattleMasterInfoList(MakeList<QuestSymbolBattleMasterInfo>({{1, 5, "Enemy01", 2}}));
    EXPECT_TRUE(quests->GetQuestSymbolBattleMasterInfo(5, "Enemy01"));
    EXPECT_FALSE(quests->GetQuestSymbolBattleMasterInfo(5, "enemy01"));
    EXPECT_FALSE(quests->GetQuestSymbolBattleMasterInfo(6, "Enemy01"));

    quests->SetQuestEventBattleMasterInfoList(
        MakeList<QuestEventBattleMasterInfo>({{1, 5, "", 2}, {2, 5, "boss", 3}, {3, 5, "boss", 4}}));
    // Rows 2 and 3 both carry the tag for quest 5, and the first of them is returned.
    EXPECT_EQ(QuestLogic::GetEventBattleMasterInfoWithTag(5, "boss")->questEventBattleID, 2);
    EXPECT_FALSE(QuestLogic::GetEventBattleMasterInfoWithTag(5, "Boss"));
}

}  // namespace
