/*
 * Checks how QuestObjectGenerator turns the object group of a map into entities with sprites,
 * markers, movers, AI and events. A test builds a map, creates a generator on a fresh game object,
 * calls Create with the map and optional party data, and then reads the entities back through the
 * generator. Failures come back as a result that carries a message. The treasure test also fills
 * lists in PlayerDataManager, QuestDataManager and QuestTemporaryPlayerInfo, which are shared
 * state and must be set before Create runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/core/GameObject.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectAICalc_ChaseTarget.h"
#include "quest/runtime/QuestObjectAICalc_Patrol.h"
#include "quest/runtime/QuestObjectAICalc_UserInput.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestPartyData.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "support/DevData.h"

namespace {

using questfixture::MakeMap;
using questfixture::Obj;
using MT = QuestObjectRadarMarker::MarkerType;

const std::vector<std::string> kField(6, "......");

// Results are compared as vectors, so the order in which the symbol components are listed counts:
// {8, 11} does not match {11, 8}.
std::vector<int> SpritesOf(const QuestObjectEntity& e) {
    std::vector<int> out;
    for (auto* s : e.gameObject()->GetComponents<QuestObjectSymbolSprite>()) out.push_back(s->SpriteType());
    return out;
}

std::vector<std::pair<int, std::string>> MarkersOf(const QuestObjectEntity& e) {
    std::vector<std::pair<int, std::string>> out;
    for (auto* m : e.gameObject()->GetComponents<QuestObjectRadarMarker>())
        out.push_back({m->SpriteType(), m->FlagKey()});
    return out;
}

class QuestObjectGeneratorTest : public QuestObjectTest {
protected:
    // Each call makes a separate game object. The looped tests destroy it at the end of a round,
    // so generators do not pile up.
    QuestObjectGenerator* NewGenerator() {
        auto* go = engine::GameObject::Create("QuestObjectGenerator");
        return go->AddComponent<QuestObjectGenerator>();
    }
};

}  // namespace

TEST_F(QuestObjectGeneratorTest, SettingsOfOneObject) {
    struct Case {
        const char* what;
        int type;
        std::vector<std::pair<std::string, std::string>> props;
        std::vector<int> sprites;
        std::vector<std::pair<int, std::string>> markers;
        int power;
        int costID;
        std::string ai;  // "", "chase N", "patrol A B"
        std::string event;
    };
    const int mEnemy = 13, mTarget = 14, mItem = 15;
    // A bare enemy brings sprite 4 and marker 13; a flag changes that marker to 14. Model ids are
    // held within 0 to 22, so 30 ends as 22 and -1 as 0. Move counts in units of 15, so 2 gives
    // power 30, and an unreadable table id falls back to table 1. AI 0 chases at range 12, 3 at
    // range 5 unless a second part says otherwise, and 1 and 2 patrol the names that follow, with
    // 2 adding DeadEnd_ObjectName as the last target. Commas and spaces both separate parts.
    const std::vector<Case> cases = {
        {"bare enemy", 1, {}, {4}, {{mEnemy, ""}}, 0, 1, "", ""},
        {"enemy with a flag marker", 1, {{"Marker", "FLAG_A"}}, {4}, {{mTarget, "FLAG_A"}}, 0, 1, "", ""},
        {"npc model with animation", 3, {{"Model", "21,3"}}, {21}, {}, 0, 1, "", ""},
        {"model id past the table", 3, {{"Model", "30"}}, {22}, {}, 0, 1, "", ""},
        {"negative model id", 3, {{"Model", "-1"}}, {0}, {}, 0, 1, "", ""},
        {"two models add up", 4, {{"Model", "8"}, {"Model", "11 2"}}, {8, 11}, {}, 0, 1, "", ""},
        {"move power", 4, {{"Move", "2"}}, {}, {}, 30, 1, "", ""},
        {"move with table", 4, {{"Move", "2,7"}}, {}, {}, 30, 7, "", ""},
        {"move with a table that is no number", 4, {{"Move", "2,x"}}, {}, {}, 30, 1, "", ""},
        {"later move wins", 4, {{"Move", "1"}, {"Move", "3"}}, {}, {}, 45, 1, "", ""},
        {"chase 12", 1, {{"AI", "0"}}, {4}, {{mEnemy, ""}}, 0, 1, "chase 12", ""},
        {"chase default range", 1, {{"AI", "3"}}, {4}, {{mEnemy, ""}}, 0, 1, "chase 5", ""},
        {"chase range", 1, {{"AI", "3, 8"}}, {4}, {{mEnemy, ""}}, 0, 1, "chase 8", ""},
        {"patrol loop", 4, {{"AI", "1,A,B"}}, {}, {}, 0, 1, "patrol A B", ""},
        {"patrol once", 4, {{"AI", "2 A B"}}, {}, {}, 0, 1, "patrol A B DeadEnd_ObjectName", ""},
        {"patrol without names", 4, {{"AI", "1"}}, {}, {}, 0, 1, "patrol", ""},
        {"unknown ai", 4, {{"AI", "7"}}, {}, {}, 0, 1, "", ""},
        {"event keeps the whole value", 4, {{"Event", "Talk 01,x"}}, {}, {}, 0, 1, "", "Talk 01,x"},
        {"other names ignored", 4, {{"model", "x"}, {"", "y"}, {"Speed", "z"}}, {}, {}, 0, 1, "", ""},
        {"plain treasure", 2, {}, {10}, {{mItem, ""}}, 0, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Type 0 makes P the player, which is why Other holds just O in the size check below.
        TiledMapData map = MakeMap(kField, {{"P", 0, 0, 0, {}}, {"O", c.type, 2, 3, c.props}});
        QuestObjectGenerator* gen = NewGenerator();
        auto result = gen->Create(map, nullptr, "t.tmx");
        // A fatal assertion leaves the whole test, so the cases after a failed one are not run.
        ASSERT_TRUE(result) << result.Error();
        QuestObjectEntity* o = gen->Find("O");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Type(), c.type);
        EXPECT_EQ(SpritesOf(*o), c.sprites);
        EXPECT_EQ(MarkersOf(*o), c.markers);
        EXPECT_EQ(o->Mover().MovePower(), c.power);
        EXPECT_EQ(o->Mover().MoveCostID(), c.costID);
        EXPECT_EQ(o->Mover().Position(), (QuestVector2Int{2, 3}));
        EXPECT_EQ(o->Event().Key(), c.event);
        // The calc is turned into text so that one column covers both kinds: "2 A B" reads back as
        // "patrol A B DeadEnd_ObjectName". A calc of another class, or none, leaves the text empty
        // because both casts give null.
        std::string ai;
        if (auto* chase = dynamic_cast<QuestObjectAICalc_ChaseTarget*>(o->AI().GetCalc()))
            ai = "chase " + std::to_string(chase->Range());
        if (auto* patrol = dynamic_cast<QuestObjectAICalc_Patrol*>(o->AI().GetCalc())) {
            ai = "patrol";
            for (const auto& n : patrol->TargetList()) ai += " " + n;
        }
        EXPECT_EQ(ai, c.ai);
        ASSERT_EQ(gen->Other().size(), 1u);
        engine::Object::DestroyImmediate(gen->gameObject());
    }
}

// A value that must be a number and is not, or one with no parts, stops the map with a message
// naming map, object and setting; nothing is left half built.
TEST_F(QuestObjectGeneratorTest, BadSettingsFailTheMap) {
    // "2,9" is made of numbers but names a table that InstallCostMasters does not provide, so it
    // fails where "2,x" in the test above falls back to table 1. " , " and "," hold separators
    // alone and so have no parts.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"Model", "x"}, {"Model", "5,a"}, {"Model", ""},   {"Model", " , "}, {"Move", "fast"},
        {"Move", ""},   {"AI", "chase"},  {"AI", "3,far"}, {"AI", ","},      {"Move", "2,9"}};
    for (const auto& [setting, value] : bad) {
        SCOPED_TRACE(setting + "=" + value);
        TiledMapData map = MakeMap(kField, {{"P", 0, 0, 0, {}}, {"Enemy07", 1, 1, 1, {{setting, value}}}});
        QuestObjectGenerator* gen = NewGenerator();
        auto result = gen->Create(map, nullptr, "0003_quest.tmx");
        ASSERT_FALSE(result);
        EXPECT_NE(result.Error().find("0003_quest.tmx"), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("\"Enemy07\""), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("\"" + setting + "\""), std::string::npos) << result.Error();
        // P has no bad setting, yet it must be gone as well: one bad object undoes the whole map.
        EXPECT_TRUE(gen->All().empty());
        EXPECT_EQ(gen->Player(), nullptr);
        EXPECT_TRUE(gen->Marker().empty());
        EXPECT_EQ(gen->gameObject()->Children().size(), 1u);  // the sprite manager alone
        engine::Object::DestroyImmediate(gen->gameObject());
    }
}

// Sorting by "Order" gives the element indexes; a value that is no number sorts first, a missing
// one last; cells count rows from the bottom.
TEST_F(QuestObjectGeneratorTest, OrderCellsAndThePlayer) {
    TiledMapData map = MakeMap(std::vector<std::string>(20, std::string(20, '.')),
                               {{"NoOrder", 4, 5, 5, {}},
                                {"Late", 4, 1, 1, {{"Order", "20"}}},
                                {"Player", 0, 3, 10, {{"Order", "5"}, {"AI", "0"}, {"Move", "9"}}},
                                {"Bad", 4, 2, 2, {{"Order", "x"}}}});
    // MakeMap keeps the order given, so index 2 is still the Player entry; sorting is left to
    // Create.
    EXPECT_EQ(map.m_Map.objGroup[0].objElement[2].y, 320.0f);  // 20 rows of 32 pixels: row 10
    QuestObjectGenerator* gen = NewGenerator();
    ASSERT_TRUE(gen->Create(map, nullptr));
    std::vector<std::string> names;
    for (auto* e : gen->All())
        names.push_back(e->gameObject()->GetName() + ":" + std::to_string(e->ElemIdx()));
    // Order compares as a number: 5 comes before 20, which text order would reverse. ElemIdx is
    // the place after sorting, not the place in the map.
    EXPECT_EQ(names, (std::vector<std::string>{"Bad:0", "Player:1", "Late:2", "NoOrder:3"}));
    QuestObjectEntity* player = gen->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Mover().Position(), (QuestVector2Int{3, 10}));
    // The player's settings are not read: power 1 and table 1 without party data.
    EXPECT_EQ(player->Mover().MovePower(), 1);
    EXPECT_EQ(player->Mover().MoveCostID(), 1);
    EXPECT_NE(dynamic_cast<QuestObjectAICalc_UserInput*>(player->AI().GetCalc()), nullptr);
    EXPECT_EQ(SpritesOf(*player), (std::vector<int>{6}));
    EXPECT_EQ(MarkersOf(*player), (std::vector<std::pair<int, std::string>>{{12, ""}}));
    EXPECT_EQ(gen->Other().size(), 3u);
    for (auto* e : gen->Other()) EXPECT_NE(e, player);
    // The comma and the space after it act as one separator, so no empty part appears between 3
    // and 8.
    EXPECT_EQ(QuestObjectGenerator::SplitValue("3, 8"), (std::vector<std::string>{"3", "8"}));
}

// With party data the player walks at the leader's power and table and shows its category.
TEST_F(QuestObjectGeneratorTest, PartyDataGivesThePlayerItsLeader) {
    QuestPartyData party;
    party.leaderMovePower(45);
    party.leaderMonsterCategory(eMonsterCategory::Dragon);
    // Create looks the table up by id, so the dereference relies on table 7 from SetUp. Power 45
    // and table 7 both differ from the fallback of 1 and 1, which shows that they came from the
    // party.
    party.moveCostData(*QuestMoveCostData::Create(7));
    TiledMapData map = MakeMap(kField, {{"Player", 0, 1, 1, {}}});
    QuestObjectGenerator* gen = NewGenerator();
    ASSERT_TRUE(gen->Create(map, &party));
    EXPECT_EQ(gen->Player()->Mover().MovePower(), 45);
    EXPECT_EQ(gen->Player()->Mover().GetMoveCostData(), party.moveCostData());
}

// Every demo map builds its objects.
TEST_F(QuestObjectGeneratorTest, DemoMapsBuild) {
    for (int id = 1; id <= 48; ++id) {
        const std::string digits = std::to_string(id);
        // Ids are padded to four digits, so 7 becomes 0007_quest.tmx. The subtraction is unsigned
        // and needs ids of at most four digits.
        const std::string name = "maps/Tmx/" + std::string(4 - digits.size(), '0') + digits + "_quest.tmx";
        SCOPED_TRACE(name);
        TiledMapData map;
        ASSERT_TRUE(map.LoadXml(ReadDevData(name), name));
        QuestObjectGenerator* gen = NewGenerator();
        auto result = gen->Create(map, nullptr, name);
        ASSERT_TRUE(result) << result.Error();
        EXPECT_NE(gen->Player(), nullptr);
        EXPECT_NE(gen->Find("Goal"), nullptr);
        engine::Object::DestroyImmediate(gen->gameObject());
    }
}

// A treasure shows what the running quest drew for it: an egg, a gold or a silver box; one drawn
// with no reward master stops the map; one without a treasure master is the plain chest.
TEST_F(QuestObjectGeneratorTest, TreasureSpritesFollowTheDrawnReward) {
    // Quest 9 links the data: the player is on it and the treasure masters below carry the same
    // questID, with symbolName matching the object's name in the map.
    auto player = std::make_shared<PlayerInfo>();
    player->questID = 9;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    auto treasures = std::make_shared<std::vector<std::shared_ptr<QuestTreasureMasterInfo>>>();
    const char* names[] = {"Egg", "Gold", "Silver", "NoReward", "Broken"};
    for (int i = 0; i < 5; ++i) {
        auto t = std::make_shared<QuestTreasureMasterInfo>();
        t->questTreasureID = 100 + i;
        t->questID = 9;
        t->symbolName = names[i];
        treasures->push_back(t);
    }
    QuestDataManager::Instance()->SetQuestTreasureMasterInfoList(treasures);
    auto rewards = std::make_shared<std::vector<std::shared_ptr<QuestTreasureRewardMasterInfo>>>();
    // For a TreasureBox, sub 1 leads to the gold sprite 17 and sub 0 to the silver sprite 16; an
    // Egg gives 18.
    auto reward = [&](int id, eQuestRandomRewardCategory category, int sub) {
        auto r = std::make_shared<QuestTreasureRewardMasterInfo>();
        r->questTreasureRewardID = id;
        r->category = category;
        r->subCategory = sub;
        rewards->push_back(r);
    };
    reward(1, eQuestRandomRewardCategory::Egg, 0);
    reward(2, eQuestRandomRewardCategory::TreasureBox, 1);
    reward(3, eQuestRandomRewardCategory::TreasureBox, 0);
    QuestDataManager::Instance()->SetQuestTreasureRewardMasterInfoList(rewards);
    // This is a reference to the shared list itself, so clearing and pushing here changes what
    // Create sees. It is cleared first against leftovers and again at the end for later tests.
    auto& drawn = QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfoList(
        eQuestRandomRewardConditionType::Treasure);
    drawn.clear();
    // The chain for Gold: symbolName finds treasure 101, the draw for 101 names reward 2, and
    // reward 2 is a TreasureBox with sub 1. Treasure 103 gets no draw.
    for (auto [param, rewardID] : std::vector<std::pair<int, int>>{{100, 1}, {101, 2}, {102, 3}}) {
        auto d = std::make_shared<PlayerQuestRandomRewardInfo>();
        d->conditionParam = param;
        d->rewardID = rewardID;
        drawn.push_back(d);
    }
    TiledMapData map = MakeMap(kField, {{"P", 0, 0, 0, {}},
                                        {"Egg", 2, 1, 0, {}},
                                        {"Gold", 2, 2, 0, {}},
                                        {"Silver", 2, 3, 0, {}},
                                        {"NoReward", 2, 4, 0, {}},
                                        {"Plain", 2, 5, 0, {}}});
    QuestObjectGenerator* gen = NewGenerator();
    ASSERT_TRUE(gen->Create(map, nullptr));
    EXPECT_EQ(SpritesOf(*gen->Find("Egg")), (std::vector<int>{18}));
    EXPECT_EQ(SpritesOf(*gen->Find("Gold")), (std::vector<int>{17}));
    EXPECT_EQ(SpritesOf(*gen->Find("Silver")), (std::vector<int>{16}));
    // With a master but no draw, the sprite is not fixed, so the test accepts each of the three
    // reward sprites.
    const int any = SpritesOf(*gen->Find("NoReward")).at(0);
    EXPECT_TRUE(any >= 16 && any <= 18) << any;
    EXPECT_EQ(SpritesOf(*gen->Find("Plain")), (std::vector<int>{10}));

    // Reward 77 has no master, since those are 1 to 3. The entry matters only to the second map,
    // the one that holds Broken, treasure 104.
    auto broken = std::make_shared<PlayerQuestRandomRewardInfo>();
    broken->conditionParam = 104;
    broken->rewardID = 77;
    drawn.push_back(broken);
    TiledMapData bad = MakeMap(kField, {{"P", 0, 0, 0, {}}, {"Broken", 2, 1, 0, {}}});
    auto result = NewGenerator()->Create(bad, nullptr, "t.tmx");
    ASSERT_FALSE(result);
    EXPECT_NE(result.Error().find("\"Broken\""), std::string::npos) << result.Error();
    drawn.clear();
}
