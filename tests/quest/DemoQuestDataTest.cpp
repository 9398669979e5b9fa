#include <gtest/gtest.h>

#include <set>

#include "battle/engine/BattleDataManager.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class DemoQuestDataTest : public EngineTest {
protected:
    void SetUp() override {
        LogCapture quiet;
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
    }
};

TEST_F(DemoQuestDataTest, EveryQuestsScriptMotifBattlesTreasuresAndRewardsResolve) {
    const auto* quests = QuestDataManager::Instance();
    const auto* battles = BattleDataManager::Instance();
    ASSERT_TRUE(quests->GetQuestMasterInfoList());
    std::set<int> scripts;
    for (const auto& quest : *quests->GetQuestMasterInfoList()) {
        SCOPED_TRACE("quest " + std::to_string(quest->questID));
        EXPECT_FALSE(quest->questName.empty());
        auto script = quests->GetQuestScriptMasterInfo(quest->questScriptID);
        ASSERT_TRUE(script);
        EXPECT_FALSE(script->tmxName.empty() || script->esxName.empty() || script->etxName.empty());
        // The map tool builds the quest data bundles of scripts 1 to 48, one per quest.
        EXPECT_GE(quest->questScriptID, 1);
        EXPECT_LE(quest->questScriptID, 48);
        EXPECT_TRUE(scripts.insert(quest->questScriptID).second);
        EXPECT_TRUE(quests->GetQuestMotifMasterInfo(quest->questMotifID));

        auto randoms = quests->GetQuestRandomBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(randoms.empty());
        for (const auto& b : randoms) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));
        auto symbols = quests->GetQuestSymbolBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(symbols.empty());
        for (const auto& b : symbols) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));
        auto events = quests->GetQuestEventBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(events.empty());
        for (const auto& b : events) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));

        auto treasures = quests->GetQuestTreasureMasterInfoList(quest->questID);
        EXPECT_FALSE(treasures.empty());
        for (const auto& t : treasures) {
            auto groups = quests->GetQuestTreasureRewardGroupMasterInfoList(t->questTreasureID);
            ASSERT_FALSE(groups.empty());
            for (const auto& g : groups)
                EXPECT_FALSE(quests->GetQuestTreasureRewardMasterInfoList(g->rewardGroupID).empty());
        }
        EXPECT_FALSE(quests->GetQuestRandomRewardMasterInfoList(quest->questID).empty());
        EXPECT_FALSE(quests->GetQuestAchievementRewardMasterInfoList(quest->achievementRewardID, 1).empty());
        EXPECT_FALSE(quests->GetQuestFriendRewardMasterInfoList(quest->friendRewardID, 1).empty());
        EXPECT_TRUE(quests->GetQuestPickupRewardMasterInfo(quest->pickupID));
        for (const auto& unlock : quests->GetQuestUnlockConditionMasterInfoList(quest->questID))
            EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
    }
    ASSERT_TRUE(quests->GetQuestCharaMasterInfoList());
    EXPECT_FALSE(quests->GetQuestCharaMasterInfoList()->empty());
    for (const auto& chara : *quests->GetQuestCharaMasterInfoList()) {
        EXPECT_FALSE(chara->key.empty() || chara->name.empty() || chara->fileName.empty());
        EXPECT_EQ(quests->GetQuestCharaMasterInfo(chara->key), chara);
    }
    ASSERT_TRUE(quests->GetQuestEventPictureMasterInfoList());
    EXPECT_FALSE(quests->GetQuestEventPictureMasterInfoList()->empty());
}

TEST_F(DemoQuestDataTest, WorldsAreasAndLinksHoldEveryQuestAndTheFirstQuest) {
    const auto* areas = AreaDataManager::Instance();
    const auto* quests = QuestDataManager::Instance();
    ASSERT_TRUE(areas->GetAreaWorldMasterInfoList());
    EXPECT_GE(areas->GetAreaWorldMasterInfoList()->size(), 3u);
    for (const auto& world : *areas->GetAreaWorldMasterInfoList()) {
        auto list = areas->GetAreaMasterInfoList(world->worldID);
        EXPECT_GE(list.size(), 4u) << world->worldName;
        for (const auto& area : list)
            EXPECT_GE(
                areas->GetQuestMasterInfoListOfArea(world->worldID, area->areaID, eQuestDifficulty::Normal)
                    .size(),
                3u)
                << area->areaName;
    }
    std::set<int> linked;
    for (const auto& link : *areas->GetAreaQuestMasterInfoList()) {
        EXPECT_TRUE(quests->GetQuestMasterInfo(link->questID)) << link->questID;
        EXPECT_TRUE(areas->GetAreaMasterInfo(link->worldID, link->areaID)) << link->questID;
        linked.insert(link->questID);
    }
    EXPECT_TRUE(linked.count(0));  // the quest character making starts
    EXPECT_GE(linked.size(), 37u);
    for (const auto& unlock : *areas->GetAreaUnlockConditionMasterInfoList())
        EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
    for (const auto& unlock : *areas->GetWorldUnlockConditionMasterInfoList())
        EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
}

}  // namespace
