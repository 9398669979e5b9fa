#include <gtest/gtest.h>

#include "battle/scene/BattleMgr.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugArenaBattleSceneController.h"
#include "devtools/DebugSceneTest.h"
#include "engine/core/ObjectQueries.h"
#include "events/ArenaBattle.h"
#include "events/ArenaDataManager.h"
#include "frame/DataStoreManager.h"

namespace {

using Scene = DebugArenaBattleSceneController;
constexpr int kMonsterRow = Scene::kMonsterRow;

// The debug arena scene from its settings on; the demo season (event 101) has two opponents.
class DebugArenaBattleSceneTest : public DebugSceneTest {
protected:
    Scene* Controller() { return engine::FindObjectOfType<Scene>(); }
    ::testing::AssertionResult OpenSettings() {
        if (auto r = Enter(GlobalMgr::eSceneID::DebugArenaBattle); !r) return r;
        if (!RunUntil([this] { return Controller() && Controller()->IsSetting(); }, 30.0))
            return ::testing::AssertionFailure()
                   << "the settings never came" << (Controller() ? "" : " (no scene)")
                   << (MessageWindow() && MessageWindow()->IsOpen()
                           ? ": " + MessageWindow()->Windows().back().text
                           : "");
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    const Scene::DebugCondition& Condition() { return Controller()->GetCondition(); }
    void TapStart() { TapGrid(0, Scene::kStartRow); }
};

}  // namespace

TEST_F(DebugArenaBattleSceneTest, FieldsParseClampOrKeepTheirValue) {
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(ArenaDataManager::Instance()->GetArenaEventOpponentInfoList()->size(), 2u);
    EXPECT_EQ(Condition().arenaEventID, 101);
    for (const auto& slot : Condition().playerMonsterInfoList) {
        EXPECT_EQ(slot.monsterID, 0);
        EXPECT_EQ(slot.level, 1);
    }
    TapStart();
    EXPECT_TRUE(Controller()->IsSetting()) << "no Start without a monster that has a master";

    struct Case {
        int col, row;
        const char* typed;
        int level, opponent;
    };
    const Case cases[] = {
        {3, kMonsterRow, "40", 40, 0},        {3, kMonsterRow, "0", 1, 0},
        {3, kMonsterRow, "150", 99, 0},       {3, kMonsterRow, "abc", 99, 0},
        {1, Scene::kOpponentRow, "7", 99, 1}, {1, Scene::kOpponentRow, "-3", 99, 0},
    };
    for (const Case& c : cases) {
        TypeInto(c.col, c.row, c.typed);
        EXPECT_EQ(Condition().playerMonsterInfoList[0].level, c.level) << c.typed;
        EXPECT_EQ(Condition().opponentIndex, c.opponent) << c.typed;
    }
}

TEST_F(DebugArenaBattleSceneTest, AStoredSetupIsClampedOnTheFirstPass) {
    DataStoreManager::Instance()->SetString(
        Scene::DebugConditionKey,
        R"({"arenaEventID":0,"opponentIndex":5,"playerMonsterInfoList":[{"monsterID":1,"level":0}]})");
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(Condition().opponentIndex, 1);
    ASSERT_EQ(Condition().playerMonsterInfoList.size(), 5u) << "a short stored list is filled up";
    EXPECT_EQ(Condition().playerMonsterInfoList[0].level, 1);
}

// Slots 1 and 3 valid: two monsters packed to the front; battles follow one another until Exit.
TEST_F(DebugArenaBattleSceneTest, StartFightsBattleAfterBattleAndExitLeadsToTheDebugMenu) {
    ASSERT_TRUE(OpenSettings());
    TypeInto(1, kMonsterRow, "1");
    TypeInto(3, kMonsterRow, "20");
    TypeInto(1, kMonsterRow + 2, "2");
    TypeInto(1, kMonsterRow + 4, "999999");  // no master: the slot stays empty
    TapStart();
    ASSERT_TRUE(RunUntil([this] { return Controller()->IsBattle() && Controller()->GetArenaBattle(); }));

    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    ASSERT_EQ(player->monsterList.size(), 2u);
    EXPECT_EQ(player->monsterList[0]->monsterID, 1);
    EXPECT_EQ(player->monsterList[0]->level, 20);
    EXPECT_EQ(player->monsterList[0]->playerMonsterID, 1);
    EXPECT_EQ(player->monsterList[1]->playerMonsterID, 2);
    EXPECT_EQ(player->GetArenaPartyInfo(-1)->playerMonsterIDList, (std::vector<int>{1, 2, 0, 0, 0}));
    ASSERT_TRUE(player->opponentInfo());
    EXPECT_FALSE(player->opponentMonsterList.empty());
    EXPECT_FALSE(BattleMgr::GetContinueEnabled());

    // A won battle and a restarted one are each followed by a new battle with the same setup.
    Frames(3);
    BattleMgr::SetBattleEnd(true);
    ASSERT_TRUE(RunUntil([this] { return Controller()->BattleCount() == 2; }));
    Frames(3);
    TapGrid(2, 0);  // Restart
    ASSERT_TRUE(RunUntil([this] { return Controller()->BattleCount() == 3; }));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->monsterList.size(), 2u);

    TapGrid(0, 0);  // Exit
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugMenu; }));

    // The setup was stored by Start and comes back with the scene.
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(Condition().playerMonsterInfoList[0].monsterID, 1);
    EXPECT_EQ(Condition().playerMonsterInfoList[0].level, 20);
    EXPECT_EQ(Condition().playerMonsterInfoList[2].monsterID, 2);
}
