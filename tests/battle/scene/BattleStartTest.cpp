// The battle's start on both roads: the director on screen and the headless run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/engine/BattleMain.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleMgr.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// The demo masters: monster 2 and enemy 1005 carry the battle-start passive 13.
class BattleStartTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        LogCapture quiet;
        std::string error;
        ASSERT_TRUE(
            HeadlessBattle::LoadMasterData(std::string(VANDREL_SOURCE_DIR) + "/devdata/master", error))
            << error;
    }
    void SetUp() override {
        EngineTest::SetUp();
        *BattleMgrInfo::Shared() = BattleMgrInfo();
        engine::GameObject::Create("3D");
    }

    static BattlePartyInfo Party(std::vector<std::pair<int, int>> members) {
        BattlePartyInfo party;
        for (auto [id, level] : members) {
            BattlePartyMonsterInfo m;
            m.m_MonsterID = id;
            m.m_Level = level;
            party.Add(m);
        }
        return party;
    }
    static void Place(BattleRules& rules) {
        rules.SetMonsterData(HeadlessBattle::MakePlayerParty(Party({{2, 10}, {1, 10}})),
                             HeadlessBattle::MakeEnemyParty(Party({{1005, 0}, {1001, 0}})));
    }

    // Each passive of the table, slot by slot: (slot, passive id, in force).
    using Judged = std::vector<std::tuple<int, int, bool>>;
    static Judged Judge(const BattleMonsterInfoList& table) {
        Judged out;
        for (int s = 0; s < BattleMonsterInfoList::Length; ++s)
            if (const BattleMonsterInfo* u = table[s])
                for (const auto& p : u->m_PassiveSkillBuf)
                    if (p) out.emplace_back(s, p->passiveSkillID(), p->enabled);
        return out;
    }
};

TEST_F(BattleStartTest, TheDirectorAndTheHeadlessRunJudgeTheBattleStartPassivesAlike) {
    HeadlessBattle headless;
    Place(headless.Main());
    headless.Start();
    const Judged alone = Judge(headless.Main().m_MonsterInfoBuf);

    engine::GameObject::Create("BattleMgr")->AddComponent<BattleMgr>();
    BattleMain* director = BattleMgr::GetBattleMain();
    ASSERT_TRUE(director);
    Place(*director);
    // No downloads here: the units stand in, and the opening has no camera to wait for. The flags
    // are read in the frame the battle begins, before the first turn's enemy AI judges passives
    // of its own.
    for (int frame = 0; frame < 600; ++frame) {
        app->Step();
        if (director->IsDirectorRunning() && director->GetActMode() == BattleMain::eMode::Start) break;
    }
    ASSERT_EQ(director->GetActMode(), BattleMain::eMode::Start);
    const Judged onScreen = Judge(director->m_MonsterInfoBuf);

    EXPECT_EQ(onScreen, alone);
    int inForce = 0;
    for (const auto& [slot, id, enabled] : alone)
        if (id == 13) {
            EXPECT_TRUE(enabled) << "slot " << slot;
            ++inForce;
        }
    EXPECT_EQ(inForce, 2) << "the player's monster 2 and enemy 1005 both carry it";
}

}  // namespace
