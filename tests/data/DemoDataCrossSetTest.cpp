// The demo game data as a whole: every id one set names in another exists there.
#include <gtest/gtest.h>

#include "support/DevData.h"

#include <fstream>
#include <sstream>
#include <string>

#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerInfo.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSets.h"

namespace {

class DemoDataCrossSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
    }
    static ItemDataManager& Items() { return *ItemDataManager::Instance(); }
    static MonsterDataManager& Monsters() { return *MonsterDataManager::Instance(); }
};

TEST_F(DemoDataCrossSetTest, EvolutionMaterialsAreItems) {
    const auto& materials = Monsters().GetMonsterEvolutionMaterialMasterInfoList();
    ASSERT_TRUE(materials && !materials->empty());
    for (const auto& m : *materials)
        EXPECT_TRUE(Items().GetItemMasterInfo(m->materialID))
            << "monsterEvolutionMaterialMasterInfoList[monsterEvolutionMaterialID="
            << m->monsterEvolutionMaterialID << "].materialID = " << m->materialID << ": no item";
}

TEST_F(DemoDataCrossSetTest, SkillFeedsTeachSkillsOfTheirKind) {
    const auto& feeds = Items().GetFeedMasterInfoList();
    ASSERT_TRUE(feeds);
    int checked = 0;
    for (const auto& feed : *feeds) {
        if (feed->subCategory != eFeedCategory::ActiveSkill &&
            feed->subCategory != eFeedCategory::PassiveSkill)
            continue;
        for (const auto& effect : Items().GetFeedEffectMasterInfoListWithItemID(feed->itemID)) {
            int skill = effect->GetSkillID();
            if (skill == 0) continue;
            ++checked;
            bool exists = feed->subCategory == eFeedCategory::ActiveSkill
                              ? static_cast<bool>(Monsters().GetActiveSkillMasterInfo(skill))
                              : static_cast<bool>(Monsters().GetPassiveSkillMasterInfo(skill));
            EXPECT_TRUE(exists) << "feed " << feed->itemID << " teaches skill " << skill << ": no such skill";
        }
    }
    EXPECT_GE(checked, 40);
}

TEST_F(DemoDataCrossSetTest, TheNewPlayerOwnsMonstersAndItemsThatExist) {
    auto player = JsonWrapper::ToObject<PlayerInfo>(ReadDevData("player/NewPlayer.json"));
    ASSERT_TRUE(player) << player.Error();
    ASSERT_EQ(player->monsterList.size(), 4u);
    for (const auto& m : player->monsterList)
        EXPECT_TRUE(Monsters().GetMonsterMasterInfo(m->monsterID)) << "monster " << m->monsterID;
    for (const auto& item : player->itemList)
        EXPECT_TRUE(Items().GetItemMasterInfo(item->itemID)) << "item " << item->itemID;
}

}  // namespace
