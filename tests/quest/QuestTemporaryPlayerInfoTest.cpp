/*
 * Drives the static quest record through the calls a quest run makes and checks what ends up in
 * the finish request. Battles, item uses and feedings all write to one shared state, so the order
 * of calls decides the numbers recorded. The getters and the request are two views of that state,
 * and the tests read both.
 */
#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Temp = QuestTemporaryPlayerInfo;

class QuestTemporaryPlayerInfoTest : public EngineTest {
protected:
    // The record is static and outlives a fixture, so without this one test's battles and items
    // would leak into the next.
    void SetUp() override { Temp::Clear(); }
};

TEST_F(QuestTemporaryPlayerInfoTest, BattlesAreNumberedOverTheWholeRun) {
    Temp::AddRandomBattleCount();
    Temp::AddRandomBattleCount();
    Temp::AddSymbolBattleInfo(40);
    // A skill boost at the end of that battle records its number, once.
    Temp::SetSkillBoostUseFlag(true);
    Temp::SetSkillBoostUseFlag(true);
    // Switching the flag off neither adds a number nor removes the recorded 3.
    Temp::SetSkillBoostUseFlag(false);
    Temp::AddEventBattleInfo(9);
    {
        LogCapture logs;
        Temp::AddSymbolBattleInfo(40);  // already fought: nothing but the log line
        EXPECT_TRUE(logs.Contains("[ERROR]symbol_battle_id duplicated:40"));
    }
    const FinishQuestRequest& request = Temp::GetFinishQuestRequest();
    ASSERT_EQ(request.symbolBattleInfoList->size(), 1u);
    EXPECT_EQ((*request.symbolBattleInfoList)[0].battleCount, 3);
    EXPECT_EQ((*request.eventBattleInfoList)[0].battleCount, 4);
    EXPECT_EQ(*request.skillBoostUseBattleCountList, std::vector<int>{3});
    EXPECT_EQ(Temp::GetSkillBoostUseBattleCount(), 1);
    // Two random, one symbol and one event battle; the duplicate symbol battle took no number.
    EXPECT_EQ(request.battleCountTotal(), 4);
}

TEST_F(QuestTemporaryPlayerInfoTest, CarriedItemsAreCappedAndCountedDown) {
    {
        LogCapture quiet;
        // Carry limits come from the item master, so it must be loaded before SetItemInfo.
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
    }
    RecordList<PlayerItemInfo> owned;
    auto item = std::make_shared<PlayerItemInfo>();
    item->itemID = 100003;  // portable 3
    item->num = 7;
    owned.push_back(item);
    Temp::SetItemInfo(owned);
    EXPECT_EQ(Temp::GetItemNum(100003), 3);
    EXPECT_EQ(Temp::GetItemNum(100001), 0);  // portable, but none owned
    EXPECT_EQ(Temp::GetItemNum(424242), 0);  // not carried at all
    Temp::UseItem(100003, 2);
    EXPECT_EQ(Temp::GetItemNum(100003), 1);
    Temp::UseItem(100003, 1);
    // Both uses of 100003 share one entry.
    EXPECT_EQ(Temp::GetFinishQuestRequest().useItemList->size(), 1u);
    EXPECT_EQ(Temp::GetItemNum(100003), 0);
}

TEST_F(QuestTemporaryPlayerInfoTest, FeedingSlotsExistOnlyAfterAClearAndIgnoreOutOfRange) {
    Temp::SetQuestClear(false);
    EXPECT_TRUE(Temp::GetFinishQuestRequest().feedItemIDListList->empty());
    EXPECT_TRUE(Temp::IsGoodJob(1));

    auto player = std::make_shared<PlayerInfo>();
    player->questAdditionalFeedingRandomNumber = 0;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    for (int i = 0; i < 25; ++i) Temp::AddRandomBattleCount();  // 33 points, past the window's 0: three
    // The slots are made here, so the player's random number and the battles must already be set.
    Temp::SetQuestClear(true);
    ASSERT_EQ(Temp::GetFinishQuestRequest().feedItemIDListList->size(), 3u);
    Temp::SetFeedItemID(2, 4, 120);
    // Feedings count from 1 to 3 here, slots from 0 to 4; each pair breaks one bound.
    for (auto [count, idx] : {std::pair{0, 0}, {4, 0}, {1, -1}, {1, 5}}) {
        Temp::SetFeedItemID(count, idx, 99);
        EXPECT_EQ(Temp::GetFeedItemID(count, idx), -1);
    }
    EXPECT_EQ(Temp::GetFeedItemID(2, 4), 120);
    // One filled slot is enough; feedings with none, or out of range like 4, count as good jobs.
    EXPECT_FALSE(Temp::IsGoodJob(2));
    EXPECT_TRUE(Temp::IsGoodJob(1));
    EXPECT_TRUE(Temp::IsGoodJob(4));
}

}  // namespace
