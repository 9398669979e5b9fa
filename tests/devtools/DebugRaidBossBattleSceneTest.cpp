/*
 * Drives the debug raid boss battle scene through its own grid: opens the settings, types into
 * their rows, starts a battle and follows the scene back to the debug menu. OpenSettings has to
 * succeed before a test taps the grid or reads the condition. Each expected maximum HP is worked
 * out from the boss master, so the numbers follow the data instead of being fixed here.
 */
#include <gtest/gtest.h>

#include "battle/scene/BattleMgr.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugRaidBossBattleSceneController.h"
#include "devtools/DebugSceneTest.h"
#include "engine/core/ObjectQueries.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossLogic.h"
#include "frame/DataStoreManager.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

namespace {

using Scene = DebugRaidBossBattleSceneController;
constexpr int kBoss = 1;  // the demo raid boss: levels 10 to 30

class DebugRaidBossBattleSceneTest : public DebugSceneTest {
protected:
    // Searches again on each call, so no pointer to a scene that has gone is kept; null while the
    // scene is not there.
    Scene* Controller() { return engine::FindObjectOfType<Scene>(); }
    ::testing::AssertionResult OpenSettings() {
        if (auto r = Enter(GlobalMgr::eSceneID::DebugRaidBossBattle); !r) return r;
        // On a timeout the failure adds the text of the last open message window, which may tell
        // why the scene got stuck.
        if (!RunUntil([this] { return Controller() && Controller()->IsSetting(); }, 30.0))
            return ::testing::AssertionFailure()
                   << "the settings never came" << (Controller() ? "" : " (no scene)")
                   << (MessageWindow() && MessageWindow()->IsOpen()
                           ? ": " + MessageWindow()->Windows().back().text
                           : "");
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    // A reference to the scene's own condition, so a read after typing sees the new value. The
    // scene must exist.
    const Scene::DebugCondition& Condition() { return Controller()->GetCondition(); }
    static constexpr int kLevelRow = Scene::kBossRow + 2;
    static constexpr int kDamageRow = Scene::kBossRow + 3;
};

// Turns the level into a growth rate and applies that to the master's HP range. The boss master
// must be loaded, as its pointer is used unchecked.
int MaxHP(int level) {
    auto master = RaidBossLogic::GetRaidBossMonsterMasterInfo(kBoss);
    return RaidBossLogic::CalcRaidBossMonsterStatus(
        master->minHP, master->maxHP, RaidBossLogic::CalcRaidBossMonsterGrowthRate(kBoss, level));
}

}  // namespace

TEST_F(DebugRaidBossBattleSceneTest, TheBossRowsFollowTheBossMasterAndClampLevelAndDamage) {
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(Condition().eventID, 0);
    EXPECT_EQ(Condition().raidBossMonsterID, 0);
    // A party monster is entered first, so the missing raid boss is what holds Start back.
    TypeInto(1, Scene::kMonsterRow, "1");
    TapGrid(0, Scene::kStartRow);
    EXPECT_TRUE(Controller()->IsSetting()) << "no Start without a raid boss master";

    TypeInto(1, Scene::kBossRow, std::to_string(kBoss));
    EXPECT_EQ(Condition().raidBossLevel, 10) << "the stored level 1 is clamped once the boss is drawn";
    struct Case {
        int row;
        const char* typed;
        int level;
    };
    // The cases run on one scene in this order: 5 is raised to 10, 80 is lowered to 30 and 20 is
    // kept. The damage checks below need the level to end at 20.
    for (const Case c : {Case{kLevelRow, "5", 10}, Case{kLevelRow, "80", 30}, Case{kLevelRow, "20", 20}}) {
        TypeInto(1, c.row, c.typed);
        EXPECT_EQ(Condition().raidBossLevel, c.level) << c.typed;
        EXPECT_EQ(Condition().raidBossMaxHP, MaxHP(c.level)) << c.typed;
    }
    // Damage stops one short of the maximum HP, so the boss enters the battle with at least 1 HP;
    // a negative entry becomes 0.
    TypeInto(1, kDamageRow, "99999999");
    EXPECT_EQ(Condition().raidBossDamage, MaxHP(20) - 1);
    TypeInto(1, kDamageRow, "-5");
    EXPECT_EQ(Condition().raidBossDamage, 0);
}

// Only slot 5 valid: the supporter is the only fighter; an earlier supporter is replaced, and an
// invalid slot 5 clears it.
TEST_F(DebugRaidBossBattleSceneTest, SlotFiveIsTheSupporterAndBattlesFollowOneAnotherUntilExit) {
    // Stored before the scene opens, since the settings take their starting values from it.
    // Monster ID 0 marks an empty slot, so only the fifth entry holds a fighter.
    DataStoreManager::Instance()->SetString(Scene::DebugConditionKey,
                                            R"({"raidBossMonsterID":1,"raidBossLevel":12,"raidBossQuestID":7,
            "playerMonsterInfoList":[{"monsterID":0,"level":1},{"monsterID":0,"level":1},
            {"monsterID":0,"level":1},{"monsterID":0,"level":1},{"monsterID":2,"level":15}]})");
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(Condition().raidBossQuestID, 7);
    TapGrid(0, Scene::kStartRow);
    ASSERT_TRUE(RunUntil([this] { return Controller()->IsBattle() && Controller()->GetRaidBossBattle(); }));
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    EXPECT_TRUE(player->monsterList.empty());
    // Empty slots stay in the party as zeros; the list does not get shorter.
    EXPECT_EQ(player->GetPartyInfo(-1)->playerMonsterIDList, (std::vector<int>{0, 0, 0, 0}));
    ASSERT_TRUE(player->supporterInfo());
    EXPECT_EQ(player->supporterInfo()->userID, Scene::kSupporterUserID);
    EXPECT_EQ(player->questSupporterUserID, Scene::kSupporterUserID);
    EXPECT_EQ(player->supporterInfo()->monsterInfo->monsterID, 2);
    EXPECT_EQ(player->supporterInfo()->monsterInfo->playerMonsterID, 0);

    Frames(3);
    // Ending the battle from outside makes the scene begin the next one by itself, which is battle
    // 2; Restart then makes battle 3.
    BattleMgr::SetBattleEnd(false);
    ASSERT_TRUE(RunUntil([this] { return Controller()->BattleCount() == 2; }));
    Frames(3);
    TapGrid(2, 0);  // Restart
    ASSERT_TRUE(RunUntil([this] { return Controller()->BattleCount() == 3; }));

    TapGrid(1, 0);  // Setting: the battle goes
    ASSERT_TRUE(RunUntil([this] { return Controller()->IsSetting(); }));
    EXPECT_FALSE(Controller()->GetRaidBossBattle());
    Frames(2);
    // Slot 1 gets a monster so that Start is still possible once slot 5, four rows down, is
    // emptied.
    TypeInto(1, Scene::kMonsterRow, "1");
    TypeInto(1, Scene::kMonsterRow + 4, "0");
    TapGrid(0, Scene::kStartRow);
    ASSERT_TRUE(RunUntil([this] { return Controller()->IsBattle(); }));
    // The supporter of the earlier battles is still in the player data at this point unless the
    // new start removes it, together with its user ID.
    EXPECT_FALSE(PlayerDataManager::Instance()->GetPlayerInfo()->supporterInfo());
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->questSupporterUserID, 0);

    Frames(3);
    TapGrid(0, 0);  // Exit
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugMenu; }));
}
