// Whole battles: the same seed and parties give the same records as the stored log, and random
// battles between random demo parties end without a fault and with every counter in its limits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleMgr.h"
#include "data/MonsterDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

class BattlePropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            HeadlessBattle::LoadMasterData(std::string(VANDREL_SOURCE_DIR) + "/devdata/master", error))
            << error;
        BattleTestParamMgr::FinalizeEx();
        engine::Random::ClearScript();
        // Each battle's end writes its mission counters to the development log.
        m_PreviousSink = engine::Log::SetSink([](engine::Log::eLevel, std::string_view) {});
    }
    void TearDown() override { engine::Log::SetSink(std::move(m_PreviousSink)); }
    engine::Log::Sink m_PreviousSink;
};

// The form the battle runner prints.
std::string RunLogged(uint32_t seed, int player, int enemy, bool onShownUnits = false) {
    const auto* parties =
        BattleTestParamMgr::GetInstance() ? BattleTestParamMgr::GetPartyInfoList() : nullptr;
    if (!parties) return "no test parties";
    const BattlePartyInfo *p = nullptr, *e = nullptr;
    for (const auto& party : *parties) {
        if (party.m_PartyID == player) p = &party;
        if (party.m_PartyID == enemy) e = &party;
    }
    if (!p || !e) return "no such party";
    engine::Random::InitState(seed);
    HeadlessBattle::Options options;
    options.computeOnShownUnits = onShownUnits;
    HeadlessBattle battle(options);
    const bool win = battle.Run(HeadlessBattle::MakePlayerParty(*p), HeadlessBattle::MakeEnemyParty(*e));
    std::ostringstream out;
    out << "seed: " << seed << ", player: " << player << ", enemy: " << enemy << "\n";
    for (size_t t = 0; t < battle.TurnLog().size(); ++t) {
        out << "turn " << t + 1 << "\n";
        for (const auto& r : battle.TurnLog()[t]) out << HeadlessBattle::FormatRecord(r) << "\n";
    }
    out << "result: " << (win ? "win" : "lose") << ", turns: " << battle.TurnNum() << "\n";
    return out.str();
}

// The runner's turns on the shown units themselves write what turns on copies write, record for
// record, for every test party with members over several seeds.
TEST_F(BattlePropertyTest, TurnsOnTheShownUnitsWriteTheRecordsOfTurnsOnCopies) {
    for (int enemy = 1; enemy <= 5; ++enemy)
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            const std::string onCopies = RunLogged(seed, 0, enemy, false);
            ASSERT_GT(onCopies.size(), 200u) << onCopies;
            EXPECT_EQ(RunLogged(seed, 0, enemy, true), onCopies) << "seed " << seed << ", enemy " << enemy;
        }
}

TEST_F(BattlePropertyTest, TheSameSeedAndPartiesGiveTheStoredLog) {
    std::ifstream in(std::string(VANDREL_SOURCE_DIR) + "/tests/battle/data/Seed7Party0Against2.log",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream stored;
    stored << in.rdbuf();
    const std::string first = RunLogged(7, 0, 2);
    EXPECT_EQ(first, RunLogged(7, 0, 2));
    EXPECT_EQ(first, stored.str());
}

// Random players from the demo monsters and random enemies from the demo enemies, with random
// commands for the player side; the draws of the set-up come from a generator of the test's own,
// seeded by the battle's number. 10,000 battles in four shards that ctest can run side by side.
class BattlePropertyShardTest : public BattlePropertyTest, public ::testing::WithParamInterface<int> {};

constexpr int kBattles = 10000;
constexpr int kShards = 4;

TEST_P(BattlePropertyShardTest, RandomBattlesEndWithinTheirLimits) {
    const auto monsters = MonsterDataManager::Instance()->GetMonsterMasterInfoList();
    const auto enemies = BattleDataManager::Instance()->GetEnemyMasterInfoList();
    ASSERT_TRUE(monsters && enemies);
    uint64_t state = 0;
    auto next = [&](int n) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<uint64_t>(n));
    };
    int wins = 0, turns = 0;
    const int first = GetParam() * (kBattles / kShards), last = first + kBattles / kShards;
    for (int b = first; b < last; ++b) {
        // splitmix64 of the battle's number.
        state = static_cast<uint64_t>(b) * 0x9E3779B97F4A7C15ull + 0x9E3779B97F4A7C15ull;
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ull;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EBull;
        state ^= state >> 31;
        BattlePartyInfo players, foes;
        const int np = 1 + next(5), ne = 1 + next(5);
        for (int i = 0; i < np; ++i) {
            BattlePartyMonsterInfo m;
            m.m_MonsterID =
                (*monsters)[static_cast<size_t>(next(static_cast<int>(monsters->size())))]->monsterID;
            m.m_Level = 1 + next(60);
            players.Add(m);
        }
        for (int i = 0; i < ne; ++i) {
            BattlePartyMonsterInfo m;
            m.m_MonsterID = (*enemies)[static_cast<size_t>(next(static_cast<int>(enemies->size())))]->enemyID;
            foes.Add(m);
        }
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        engine::Random::InitState(static_cast<uint32_t>(b + 1));
        HeadlessBattle::Options options;
        options.maxTurns = 60;
        HeadlessBattle battle(options);
        battle.onCommandSelect = [&](BattleRules& m) {
            for (int s = 0; s < 5; ++s) {
                const auto* u = m.m_MonsterInfoBuf[s];
                if (!u || !u->IsAlive() || next(2) == 0) continue;
                m.m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = next(7) - 1;
                m.m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = next(11) - 1;
            }
        };
        wins += battle.Run(HeadlessBattle::MakePlayerParty(players), HeadlessBattle::MakeEnemyParty(foes))
                    ? 1
                    : 0;
        turns += battle.TurnNum();
        const auto& m = battle.Main();
        ASSERT_LE(battle.TurnNum(), options.maxTurns);
        for (int s = 0; s < 10; ++s) {
            const auto* u = m.m_MonsterInfoBuf[s];
            if (!u) continue;
            const auto& c = u->m_CurrentStatus;
            ASSERT_GE(c.m_HP, 0) << "battle " << b << " slot " << s;
            ASSERT_LE(c.m_HP, c.m_HPMax) << "battle " << b << " slot " << s;
            ASSERT_GE(c.m_AP, 0) << "battle " << b << " slot " << s;
            ASSERT_LE(c.m_AP, c.m_APMax) << "battle " << b << " slot " << s;
            ASSERT_GE(c.m_HeatPoint, -20);
            ASSERT_LE(c.m_HeatPoint, 100);
            ASSERT_GE(u->m_SkillBoostPoint, 0);
            ASSERT_LE(u->m_SkillBoostPoint, 100);
            for (const auto& buff : u->m_BuffInfoBuf) {
                if (buff.m_Enable) {
                    ASSERT_NE(buff.m_TurnCnt, 0) << "battle " << b << " slot " << s;
                }
                if (!u->IsAlive()) {
                    ASSERT_FALSE(buff.m_Enable) << "a fallen unit keeps no buff";
                }
            }
        }
        // A unit falls once: a second Dead record needs a heal in between, and every fallen enemy
        // is tallied once.
        int enemyFalls = 0;
        for (const auto& turn : battle.TurnLog()) {
            bool down[10] = {};
            for (const auto& r : turn) {
                ASSERT_GE(r.m_OwnerMonsterIdx, 0);
                ASSERT_LT(r.m_OwnerMonsterIdx, 10);
                const int o = r.m_OwnerMonsterIdx;
                if (r.m_ActionType == BattleActionInfo::eType::Dead) {
                    ASSERT_FALSE(down[o]) << "battle " << b << ": slot " << o << " fell twice";
                    down[o] = true;
                    if (o >= 5) ++enemyFalls;
                } else if (r.m_ActionType == BattleActionInfo::eType::ChangeHP && r.m_ActionValue0 > 0) {
                    down[o] = false;
                }
            }
        }
        ASSERT_EQ(m.m_KillEnemyCnt, enemyFalls) << "battle " << b;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, last - first);
    RecordProperty("turns", turns);
}

INSTANTIATE_TEST_SUITE_P(TenThousandBattles, BattlePropertyShardTest, ::testing::Range(0, kShards));

}  // namespace
