// The demo game data as a whole: every id one set names in another exists there.
#include <gtest/gtest.h>

#include "support/DevData.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerInfo.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSets.h"

namespace {

// Loads the item and monster masters once for the suite into the shared managers. The tests read
// those managers and leave them as they are, so they can run in any order.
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
    // An empty list would let the loop below pass without checking a single row.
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
            // An effect that is not of the skill type answers 0, so it has no skill to look up.
            if (skill == 0) continue;
            ++checked;
            // The feed's category picks the table to search, so an active-skill feed that names an
            // id found only among the passive skills fails.
            bool exists = feed->subCategory == eFeedCategory::ActiveSkill
                              ? static_cast<bool>(Monsters().GetActiveSkillMasterInfo(skill))
                              : static_cast<bool>(Monsters().GetPassiveSkillMasterInfo(skill));
            EXPECT_TRUE(exists) << "feed " << feed->itemID << " teaches skill " << skill << ": no such skill";
        }
    }
    // Guards against a pass in which the filters above skipped nearly everything. It counts effect
    // rows, so a skill taught by two feeds counts twice.
    EXPECT_GE(checked, 40);
}

TEST_F(DemoDataCrossSetTest, TheNewPlayerOwnsMonstersAndItemsThatExist) {
    auto player = JsonWrapper::ToObject<PlayerInfo>(ReadDevData("player/NewPlayer.json"));
    ASSERT_TRUE(player) << player.Error();
    // The count is fixed here, so adding or removing a starting monster in NewPlayer.json means
    // changing this number too.
    ASSERT_EQ(player->monsterList.size(), 4u);
    for (const auto& m : player->monsterList)
        EXPECT_TRUE(Monsters().GetMonsterMasterInfo(m->monsterID)) << "monster " << m->monsterID;
    for (const auto& item : player->itemList)
        EXPECT_TRUE(Items().GetItemMasterInfo(item->itemID)) << "item " << item->itemID;
}

}  // namespace

namespace {

// Parses with exceptions off: a file that is absent or malformed gives a discarded value instead
// of a throw. Such a value is not an object, which is what the is_object check below relies on.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(std::string(VANDREL_SOURCE_DIR) + "/" + path, std::ios::binary);
    return nlohmann::json::parse(in, nullptr, false);
}

// The server's sound masters are the ones the client carries, and every voice and battle-effect
// sound names one of their sound effects.
TEST(DemoDataSoundTest, VoicesAndEffectSoundsAreSoundEffectsOfTheSoundSet) {
    const nlohmann::json sound = ReadJson("devdata/master/Sound.json");
    ASSERT_TRUE(sound.is_object());
    // Compares the whole arrays, so the order of the rows and each field count, while the order of
    // keys inside a row does not.
    EXPECT_EQ(sound["soundSEMasterInfoList"], ReadJson("content/Test/Data/SoundSEMast.json"));
    EXPECT_EQ(sound["soundBGMMasterInfoList"], ReadJson("content/Test/Data/SoundBGMMast.json"));
    std::map<int, std::string> se;
    for (const auto& e : sound["soundSEMasterInfoList"]) se[e["soundID"].get<int>()] = e["soundName"];

    const nlohmann::json monster = ReadJson("devdata/master/Monster.json");
    ASSERT_FALSE(monster["monsterMotionSoundMasterInfoList"].empty());
    for (const auto& v : monster["monsterMotionSoundMasterInfoList"]) {
        const int id = v["soundID"];
        // Looked up with count first, because se[id] would insert an empty name for an unknown id.
        ASSERT_TRUE(se.count(id)) << v.dump();
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(se[id].rfind("BATTLE_VOICE_", 0), 0u) << v.dump();
    }
    const nlohmann::json battle = ReadJson("devdata/master/Battle.json");
    ASSERT_FALSE(battle["battleEffectMasterInfoList"].empty());
    for (const auto& e : battle["battleEffectMasterInfoList"]) {
        const int id = e["soundID"];
        ASSERT_TRUE(se.count(id)) << e.dump();
        // This prefix is the wider one: a BATTLE_VOICE_ name would pass here as well.
        EXPECT_EQ(se[id].rfind("BATTLE_", 0), 0u) << e.dump();
    }
}

}  // namespace
