// Raid boss rules: growth, status and level from the boss masters, BP costs of a sortie, the
// player's battles and their participants.
#include "events/RaidBossLogic.h"

#include <gtest/gtest.h>

#include "data/PlayerInfo.h"
#include "events/RaidBossDataManager.h"
#include "frame/ServiceRegistry.h"
#include "support/MakeList.h"

namespace {

// Checks the RaidBossLogic functions on small hand-made data, with no server or scene. Most tests
// first put master rows or player battles into the shared RaidBossDataManager, because the logic
// looks its lists up there rather than taking them as arguments; the level and cost tests pass in
// all they need. A Set call must therefore come before the queries that depend on it. TearDown
// resets the service registry after each test, so each one installs the lists it reads.
class RaidBossLogicTest : public ::testing::Test {
protected:
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
    // The finder's user ID and the number together identify a battle: two users may both have a
    // number 1.
    static std::shared_ptr<PlayerRaidBossBattleInfo> Battle(int userID, int number, int raidBossID,
                                                            int status, engine::DateTime escape) {
        auto b = std::make_shared<PlayerRaidBossBattleInfo>();
        b->userID = userID;
        b->playerRaidBossID = number;
        b->raidBossID = raidBossID;
        b->status = status;
        b->escapeTime = escape;
        return b;
    }
};

TEST_F(RaidBossLogicTest, GrowthRateInterpolatesInsideTheTableAndClampsOutside) {
    // Out of level order, with another boss's row between: only the boss's own rows count.
    RaidBossDataManager::Instance()->SetRaidBossMonsterGrowthMasterInfoList(
        MakeList<RaidBossMonsterGrowthMasterInfo>(
            {{5, 50, 1.0f}, {9, 20, 0.9f}, {5, 10, 0.2f}, {5, 30, 0.6f}}));
    // Level 20 lies halfway between the rows for 10 and 30, so 0.2 + (0.6 - 0.2) * 10 / 20 = 0.4.
    // Levels 1 and 99 take the nearest end row's rate instead of extrapolating.
    struct Case {
        int level;
        float rate;
    } cases[] = {{1, 0.2f}, {10, 0.2f}, {20, 0.4f}, {30, 0.6f}, {40, 0.8f}, {50, 1.0f}, {99, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(5, c.level), c.rate) << c.level;
    EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(6, 10), 0.0f);  // no rows at all

    RaidBossDataManager::Instance()->SetRaidBossMonsterGrowthMasterInfoList(
        MakeList<RaidBossMonsterGrowthMasterInfo>({{1, 10, 0.25f}, {1, 20, 0.75f}}));
    EXPECT_FLOAT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(1, 15), 0.5f);
    // 0.25 + (0.75 - 0.25) * 2 / 10 = 0.35.
    EXPECT_FLOAT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(1, 12), 0.35f);
    // The rate runs from the minimum to the maximum status: 100 + (202 - 100) * 0.25 = 125.5.
    EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterStatus(100, 202, 0.25f), 126);  // 125.5 rounds up
    EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterStatus(100, 202, 0.5f), 151);
}

TEST_F(RaidBossLogicTest, LevelsPastTheMaximumLoopOnlyWhenTheBossLoops) {
    RaidBossMonsterMasterInfo boss;
    boss.minLevel = 10;
    boss.maxLevel = 20;
    boss.levelGrowthParam = 1.0f;
    // Each win adds one level to the minimum of 10. The loop covers 11 levels, 10 to 20 inclusive,
    // so 15 wins give 10 + 15 % 11 = 14 and 22 wins land on 10 again. Ten wins reach 20 exactly,
    // which is not yet past the maximum.
    struct Case {
        int wins;
        bool loop;
        int level;
    } cases[] = {{0, false, 10},  {10, false, 20}, {10, true, 20},
                 {15, false, 20}, {15, true, 14},  {22, true, 10}};
    for (const Case& c : cases) {
        boss.isLevelLoop = c.loop;
        EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterLevel(boss, c.wins), c.level) << c.wins << " " << c.loop;
    }
    boss.isLevelLoop = true;
    // With the minimum still 10, three wins would give 13; the result is capped at the maximum of
    // 5.
    boss.maxLevel = 5;  // a broken range never loops
    EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterLevel(boss, 3), 5);
}

TEST_F(RaidBossLogicTest, ASortieCostsTheBasePlusHalfTheExcessCostRoundedUp) {
    PlayerInfo player;
    player.maxPartyCost = 100;
    auto monster = [](int cost) {
        auto m = std::make_shared<PlayerMonsterInfo>();
        m->cost = cost;
        return m;
    };
    // With a limit of 100, a total of 105 is 5 over, and half of that rounds up to 3. The first
    // sortie has no base cost and pays just those 3; a later one pays 10 + 3 = 13. A party at or
    // under the limit adds nothing.
    struct Case {
        int total;
        int first, later;
    } cases[] = {{105, 3, 13}, {101, 1, 11}, {100, 0, 10}, {40, 0, 10}};
    for (const Case& c : cases) {
        // An empty slot between the members counts nothing.
        std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum> party{
            monster(c.total - 30), nullptr, monster(30), nullptr};
        EXPECT_EQ(RaidBossLogic::CalcRaidBossBattleBPCost(player, party, 0), c.first) << c.total;
        EXPECT_EQ(RaidBossLogic::CalcRaidBossBattleBPCost(player, party, 2), c.later) << c.total;
    }
}

TEST_F(RaidBossLogicTest, OngoingBattlesAreInBattleAndNotYetEscaped) {
    const engine::DateTime now(2026, 5, 1, 12, 0, 0);
    RaidBossDataManager::Instance()->SetRaidBossMasterInfoList(
        MakeList<RaidBossMasterInfo>({{.raidBossID = 1, .eventID = 201, .questID = 2012},
                                      {.raidBossID = 2, .eventID = 201, .questID = 3001}}));
    RaidBossDataManager::Instance()->SetPlayerRaidBossBattleInfoList(
        {Battle(7, 1, 1, 1, now.AddMinutes(10)), Battle(7, 2, 2, 1, now),  // escapes right now: over
         Battle(8, 1, 2, 1, now.AddMinutes(5)), Battle(7, 3, 2, 2, now.AddMinutes(5)),
         Battle(7, 4, 2, 0, now.AddMinutes(5)), Battle(7, 5, 2, 3, now.AddMinutes(5))});
    EXPECT_EQ(RaidBossLogic::GetPlayerRaidBossBattleNum(), 6);
    // Only 7's number 1 and 8's number 1 remain: the others have a status other than 1, or an
    // escape time equal to now.
    EXPECT_EQ(RaidBossLogic::GetOngoingPlayerRaidBossBattleNum(now), 2);
    auto ongoing = RaidBossLogic::GetOngoingPlayerRaidBossBattleInfoList(now);
    ASSERT_EQ(ongoing.size(), 2u);
    EXPECT_EQ(ongoing[0]->userID, 7);
    EXPECT_EQ(ongoing[1]->userID, 8);
    EXPECT_TRUE(RaidBossLogic::IsPlayerBattleWithQuestRaidBoss(7, 2012, now));
    EXPECT_FALSE(RaidBossLogic::IsPlayerBattleWithQuestRaidBoss(7, 3001, now));  // 8's boss, or over
    EXPECT_TRUE(RaidBossLogic::IsPlayerBattleWithQuestRaidBoss(8, 3001, now));
    // Lookup by finder and number ignores status and time, so a battle that is no longer ongoing
    // is still found.
    EXPECT_EQ(RaidBossLogic::GetPlayerRaidBossBattleInfo(7, 3)->status, 2);
    EXPECT_FALSE(RaidBossLogic::GetPlayerRaidBossBattleInfo(8, 3));
}

TEST_F(RaidBossLogicTest, TheLaterOfAnEveryBossRowAndTheBossesOwnRowIsTheBonus) {
    // Boss ID 0 marks a row that applies to every boss of its event. Boss 3 matches both the 0.1
    // and the 0.3 row and the later one wins; boss 5 has just the general row.
    RaidBossDataManager::Instance()->SetRaidBossBattleBonusMasterInfoList(
        MakeList<RaidBossBattleBonusMasterInfo>(
            {{201, 0, 6, 0.1f}, {201, 3, 6, 0.3f}, {201, 4, 6, 0.5f}, {202, 3, 6, 0.9f}}));
    EXPECT_FLOAT_EQ(RaidBossLogic::GetRaidBossBattleBonusMasterInfo(201, 3, 6)->damageRate, 0.3f);
    EXPECT_FLOAT_EQ(RaidBossLogic::GetRaidBossBattleBonusMasterInfo(201, 5, 6)->damageRate, 0.1f);
    EXPECT_FALSE(RaidBossLogic::GetRaidBossBattleBonusMasterInfo(201, 3, 7));
}

TEST_F(RaidBossLogicTest, TheDamageOfABattleIsThatOfItsOwnParticipants) {
    auto entry = [](int userID, int finder, int number, int damage) {
        auto e = std::make_shared<PlayerRaidBossBattleEntryInfo>();
        e->userID = userID;
        e->encounterUserID = finder;
        e->playerRaidBossID = number;
        e->totalDamage = damage;
        return e;
    };
    // Entries belong to a battle by finder and number, not by the participant's own ID. For finder
    // 7 and number 1 that leaves 1000 + 2000; the 500 is from another number and the 50 from
    // finder 8's battle.
    RaidBossDataManager::Instance()->SetPlayerRaidBossBattleEntryInfoList(
        {entry(7, 7, 1, 1000), entry(8, 7, 1, 2000), entry(7, 7, 2, 500), entry(7, 8, 1, 50)});
    auto list = RaidBossLogic::GetPlayerRaidBossBattleEntryInfoList(7, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(RaidBossLogic::CalcRaidBossTotalDamage(list), 3000);
    // A battle without entries gives a list that can still be summed, to 0.
    EXPECT_EQ(
        RaidBossLogic::CalcRaidBossTotalDamage(RaidBossLogic::GetPlayerRaidBossBattleEntryInfoList(9, 9)), 0);
}

}  // namespace
