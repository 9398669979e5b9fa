// Model names, the test party text, the unit factory, rewards and experience, over the demo
// game data where it matters.
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestData.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleMgr.h"
#include "events/ArenaPlayerInfo.h"
#include "support/DevData.h"

namespace {

// The parts are read separately, so an unknown category or generation code falls back to 0 while
// the number is still taken: "xx_zz0012" gives 0, 0 and 12. A name that ends before its number,
// such as "bd_ad", gives 0 for all three parts, even though its prefix is a known one.
TEST(BattleModelNameTest, DecodeAndEncode) {
    struct Case {
        const char* name;
        int category, generation, number;
    };
    // Letter case makes no difference. A number part that is not four plain digits counts as 0, as
    // "12ab" and " -01" show, and a fifth digit is dropped, so "12345" gives 1234.
    for (const Case& c :
         {Case{"bd_ad0012", 1, 0, 12}, Case{"BD_AD0012", 1, 0, 12}, Case{"xx_zz0012", 0, 0, 12},
          Case{"bd_ad12ab", 1, 0, 0}, Case{"bd_ad", 0, 0, 0}, Case{"bd_ad12345", 1, 0, 1234},
          Case{"hb_ch -01", 8, 1, 0}, Case{"wv_ch9999", 5, 1, 9999}}) {
        const auto id = BattleTestParamLoader::DecodeModelName(c.name);
        EXPECT_EQ(static_cast<int>(id.monsterModelCategory), c.category) << c.name;
        EXPECT_EQ(static_cast<int>(id.generation), c.generation) << c.name;
        EXPECT_EQ(id.modelNumber, c.number) << c.name;
        // The serial packs the three parts into decimal places: "wv_ch9999" gives 5 * 100000 + 1 *
        // 10000 + 9999 = 519999. The number must stay below 10000, or it would carry into the
        // generation digit.
        EXPECT_EQ(id.serialNumber, c.category * 100000 + c.generation * 10000 + c.number) << c.name;
    }
    EXPECT_EQ(BattleTestParamLoader::EncodeModelName(BattleTestParamLoader::DecodeModelName("bd_ad0012")),
              "bd_ad0012");
}

// Packing and unpacking must be inverses for values in range, and values out of range are pulled
// to the nearest valid one instead of being rejected.
TEST(BattleModelNameTest, SerialNumbers) {
    MonsterModelIDMasterInfo id(eMonsterModelCategory::Bird, eMonsterModelGeneration::Child, 12);
    EXPECT_EQ(id.serialNumber, 110012);
    MonsterModelIDMasterInfo back(110012);
    EXPECT_EQ(back.monsterModelCategory, eMonsterModelCategory::Bird);
    EXPECT_EQ(back.generation, eMonsterModelGeneration::Child);
    EXPECT_EQ(back.modelNumber, 12);
    MonsterModelIDMasterInfo negative(-5);
    EXPECT_EQ(negative.serialNumber, 0);
    // 250003 splits into category 2, generation digit 5 and number 3; a generation digit above
    // Child comes back as Child.
    EXPECT_EQ(MonsterModelIDMasterInfo(250003).generation, eMonsterModelGeneration::Child);
    // The constructor limits the number to 9999, unlike the name decoder, which cuts 12345 down to
    // its first four digits.
    EXPECT_EQ(MonsterModelIDMasterInfo(eMonsterModelCategory::Dragon, eMonsterModelGeneration::Adult, 12345)
                  .modelNumber,
              9999);
    // The category digit 9 is past the last category and is held at DemiHuman_Giant.
    EXPECT_EQ(MonsterModelIDMasterInfo(950000).monsterModelCategory, eMonsterModelCategory::DemiHuman_Giant);
}

TEST(BattlePartyTextTest, DecodesPartiesAndIgnoresWhatBelongsToNone) {
    // Lines apply to the monster and party opened before them, so the first MonsterLevel has no
    // owner and is dropped. The skill suffixes count from 1 to 6, which makes ActiveSkillID_7 and
    // PassiveSkillID_0 invalid. A negative PartyID opens no party, leaving only 3 and 8 in the
    // result.
    const auto parties = BattleTestParamLoader::decodePartyData(
        "MonsterLevel,30\n"
        "# a comment\n"
        "PartyID,3\n"
        "MonsterID,12, extra\n"
        "MonsterLevel, 30\n"
        "ActiveSkillID_1,101\n"
        "ActiveSkillLevel_6,4\n"
        "ActiveSkillID_7,5\n"
        "PassiveSkillID_0,5\n"
        "FeedAtk,x\n"
        "PartyID,-1\n"
        "PartyID,8\n"
        "  \n"
        "MonsterID,20\n");
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0].m_PartyID, 3);
    ASSERT_EQ(parties[0].m_MonsterList.size(), 1u);
    const auto& m = parties[0].m_MonsterList[0];
    EXPECT_EQ(m.m_MonsterID, 12);
    EXPECT_EQ(m.m_Level, 30);
    // Suffix _1 lands at index 0, and _6 at index 5 below. Entries that no line sets keep -1,
    // which marks an empty skill slot.
    EXPECT_EQ(m.m_ActiveSkillIDList[0], 101);
    EXPECT_EQ(m.m_ActiveSkillIDList[1], -1);
    EXPECT_EQ(m.m_ActiveSkillLevelList[5], 4);
    EXPECT_EQ(m.m_PassiveSkillIDList[0], -1);
    // A value that is not a number reads as 0 and does not stop the parse.
    EXPECT_EQ(m.m_FeedEffectAtk, 0);
    EXPECT_EQ(parties[1].m_PartyID, 8);
    EXPECT_EQ(parties[1].m_MonsterList[0].m_MonsterID, 20);
}

TEST(BattleLogicTest, Experience) {
    // Only level and exp are set; the other fields keep their defaults.
    auto enemy = [](int level, int exp) {
        auto e = std::make_shared<EnemyMasterInfo>();
        e->level = level;
        e->exp = exp;
        return MasterRef<EnemyMasterInfo>(e);
    };
    // Enemies above the player's level pay a tenth more per level: 50 * 1.2 + 50 * 1.4 = 60 + 70 =
    // 130.
    EXPECT_EQ(BattleLogic::CalcBattleExp(10, {enemy(12, 50), enemy(14, 50)}), 130);
    EXPECT_EQ(BattleLogic::CalcBattleExp(10, {enemy(10, 80)}), 80);
    // Twenty levels of difference would give three times the experience at that rate, but the
    // bonus stops at double: 80 * 2 = 160.
    EXPECT_EQ(BattleLogic::CalcBattleExp(10, {enemy(30, 80)}), 160);
    // However far the player is ahead, a win still pays at least 1.
    EXPECT_EQ(BattleLogic::CalcBattleExp(40, {enemy(10, 80)}), 1);
    EXPECT_EQ(BattleLogic::CalcBattleExp(12, {enemy(10, 80)}), 69);
    // The first boost is worth 50 and each further one 25, up to 500: 18 boosts give 50 + 17 * 25
    // = 475, and the 19th reaches the limit.
    for (auto [c, want] : {std::pair{0, 0}, {1, 50}, {18, 475}, {19, 500}, {40, 500}})
        EXPECT_EQ(BattleLogic::CalcBattleExpSkillBoostCountBonus(c), want) << c;
}

// The battle info and the test parties are held outside the fixture and outlive a single test, so
// both are reset before each one. If loading fails, the fatal assertion leaves SetUp early and the
// test body does not run.
class BattleDemoDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            HeadlessBattle::LoadMasterData(std::string(VANDREL_SOURCE_DIR) + "/devdata/master", error))
            << error;
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        BattleTestParamMgr::FinalizeEx();
    }
};

TEST_F(BattleDemoDataTest, RewardDrawsWalkTheRates) {
    const auto groups = BattleLogic::GetEnemyPartyRewardGroupMasterInfoList(1);
    ASSERT_EQ(groups.size(), 2u);
    // The rates need not add up to 1; the remaining half is the chance of no reward group at all.
    EXPECT_FLOAT_EQ(groups[0]->dropRate + groups[1]->dropRate, 0.5f);
    // A draw of 0.6 lies beyond the summed rates of 0.5, so the walk runs out of groups and
    // returns null.
    battletest::Script({0.6f});
    EXPECT_EQ(BattleLogic::GetRandomEnemyPartyRewardGroupMasterInfoList(1), nullptr);
    battletest::Script({0.25f});
    EXPECT_EQ(BattleLogic::GetRandomEnemyPartyRewardGroupMasterInfoList(1), groups[0]);
    // The first draw picks the group: 0.45 is past the first group's share but still under 0.5.
    // The second draw, 0.9, picks a reward inside that group.
    battletest::Script({0.45f, 0.9f});
    auto reward = BattleLogic::GetRandomEnemyPartyRewardMasterInfoWithEnemyPartyID(1);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->rewardGroupID, groups[1]->rewardGroupID);
}

// Checks the references between the demo tables, so that a new enemy or party row with a missing
// skill, personality, model or effect fails here and not in the middle of a battle.
TEST_F(BattleDemoDataTest, EveryEnemyAndPartyIsPlayable) {
    const auto& enemies = BattleDataManager::Instance()->GetEnemyMasterInfoList();
    ASSERT_TRUE(enemies && enemies->size() >= 30);
    // Set by the loop and checked after it: the data must hold at least one enemy of each of these
    // two types.
    bool raid = false, boss = false;
    for (const auto& e : *enemies) {
        auto unit = BattleTestData::CreateEnemy(e->enemyID);
        ASSERT_TRUE(unit) << e->enemyID;
        EXPECT_GE(unit->CalcSkillNum(), 1) << e->enemyID;
        EXPECT_TRUE(MonsterDataManager::Instance()->GetMonsterPersonalityMasterInfo(e->personalityID))
            << e->enemyID;
        // Models are found by category and generation alone; the number in the model name plays no
        // part in this lookup.
        EXPECT_TRUE(MonsterDataManager::Instance()->GetMonsterModelMasterInfo(
            BattleTestParamLoader::DecodeModelName(e->modelName).monsterModelCategory,
            BattleTestParamLoader::DecodeModelName(e->modelName).generation))
            << e->enemyID;
        raid = raid || e->enemyType == eEnemyType::RaidBoss;
        boss = boss || e->enemyType == eEnemyType::Boss;
    }
    EXPECT_TRUE(raid && boss);
    for (const auto& p : *BattleDataManager::Instance()->GetEnemyPartyMasterInfoList())
        EXPECT_FALSE(BattleRules::CreateBattlePartyInfo(*p).m_MonsterList.empty()) << p->enemyPartyID;
    // Covers the 9 * 2 = 18 pairs of category and generation, including those that no demo enemy
    // uses.
    for (int c = 0; c < 9; ++c)
        for (int g = 0; g < 2; ++g)
            EXPECT_TRUE(MonsterDataManager::Instance()->GetMonsterModelMasterInfo(
                static_cast<eMonsterModelCategory>(c), static_cast<eMonsterModelGeneration>(g)));
    for (int effect = 1; effect <= 60; ++effect)
        EXPECT_TRUE(
            BattleDataManager::Instance()->GetBattleEffectMasterInfo(static_cast<eBattleEffect>(effect)))
            << effect;
}

TEST_F(BattleDemoDataTest, FactoryUnitsCarryTheirSources) {
    auto enemy = BattleTestData::CreateEnemy(1001);
    ASSERT_TRUE(enemy);
    auto mast = BattleLogic::GetEnemyMasterInfo(1001);
    EXPECT_EQ(enemy->m_BaseStatus.m_HPMax, mast->baseHP);
    EXPECT_EQ(enemy->m_RewardExp, mast->exp);
    // The unit keeps the packed serial number, not the model name.
    EXPECT_EQ(enemy->m_MdlIdx, BattleTestParamLoader::DecodeModelName(mast->modelName).serialNumber);
    // Unknown ids give null from both factories, so callers must test the result.
    EXPECT_EQ(BattleTestData::CreateEnemy(999999), nullptr);
    EXPECT_EQ(BattleTestData::CreateMonster(999999, 1), nullptr);

    auto record = BattleTestData::CreatePlayerMonsterRecord({.m_MonsterID = 1, .m_Level = 10}, 0);
    ASSERT_TRUE(record);
    // Narrowing the record to one slot after it is built shows that the slot count, not the length
    // of the skill list, decides how many skills the unit gets.
    record->activeSkillSlotNum = 1;
    auto unit = BattleTestData::CreateMonster(*record);
    EXPECT_EQ(unit->CalcSkillNum(), 1) << "only the monster's slots are read";
    EXPECT_EQ(unit->m_SkillSlotNum, 1);
    EXPECT_EQ(unit->m_EnemyType, eEnemyType::Player);

    ArenaEventOpponentMonsterInfo arena;
    arena.monsterID = 1;
    arena.level = 12;
    arena.hp = 300;
    // 999 has no skill record and 0 means no skill; both are passed over and the rest close up.
    // 101 takes slot 0 and 201 moves from list index 2 to slot 1, leaving two slots.
    arena.activeSkillIDList = {101, 999, 201, 0, 0, 0};
    arena.activeSkillLevelList = {1, 1, 2, 1, 1, 1};
    auto opponent = BattleTestData::CreateMonster(arena);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->CalcSkillNum(), 2);
    EXPECT_EQ(opponent->m_SkillSlotNum, 2);
    EXPECT_EQ(opponent->GetSkillInfo(1)->GetBaseSkillID(), 201);
    // An arena opponent takes its maximum HP from the info it came with.
    EXPECT_EQ(opponent->m_BaseStatus.m_HPMax, 300);
}

TEST_F(BattleDemoDataTest, TestSetUpWithThePackedParties) {
    // GetInstance comes first because the party list belongs to the instance.
    const auto* parties =
        BattleTestParamMgr::GetInstance() ? BattleTestParamMgr::GetPartyInfoList() : nullptr;
    ASSERT_TRUE(parties);
    ASSERT_GE(parties->size(), 4u);
    // An id that no party has falls back to the second party. Comparing addresses proves that the
    // list's own entry is returned.
    EXPECT_EQ(BattleTestParamMgr::GetPartyInfo(12345), &(*parties)[1]);
    BattleRules m;
    // Party 0 is the player's side, so the enemies are counted from index 1: a battle count of 2
    // selects index 1 + 2 = 3.
    BattleMgr::GetBattleMgrInfo()->m_TestBattleCount = 2;
    m.CreateTestMonsterData();
    EXPECT_EQ(m.m_MonsterInfoBuf.GetPlayerNum(), 5);
    EXPECT_EQ(m.m_MonsterInfoBuf.GetEnemyNum(), static_cast<int>((*parties)[3].m_MonsterList.size()));
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_CreatedPartyID, (*parties)[3].m_PartyID);
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_TestMonsterInfoBuf[0].m_Level, 20);
    EXPECT_TRUE(m.m_CalcMonsterInfoBuf[0]);
}

TEST_F(BattleDemoDataTest, TestSetUpWithOnePartyDoesNotDivideByZero) {
    BattleTestParamMgr::FinalizeEx();
    auto* mgr = BattleTestParamMgr::GetInstance();
    ASSERT_TRUE(mgr);
    // The list is handed out as const; the cast lets the test shorten the manager's own list. With
    // one party left there are none to choose enemies from, so the player's side is still filled
    // and the enemy side stays empty.
    auto* list = const_cast<std::vector<BattlePartyInfo>*>(BattleTestParamMgr::GetPartyInfoList());
    list->resize(1);
    BattleRules m;
    m.CreateTestMonsterData();
    EXPECT_EQ(m.m_MonsterInfoBuf.GetPlayerNum(), 5);
    EXPECT_EQ(m.m_MonsterInfoBuf.GetEnemyNum(), 0);
    // Discards the shortened list so that a later test does not pick it up.
    BattleTestParamMgr::FinalizeEx();
}

TEST_F(BattleDemoDataTest, ABattleWonSettlesTheUnits) {
    const auto* parties =
        BattleTestParamMgr::GetInstance() ? BattleTestParamMgr::GetPartyInfoList() : nullptr;
    ASSERT_TRUE(parties);
    // The seed is fixed before the run because the win asserted below depends on the draws.
    engine::Random::InitState(3);
    HeadlessBattle battle;
    const bool win = battle.Run(HeadlessBattle::MakePlayerParty((*parties)[0]),
                                HeadlessBattle::MakeEnemyParty((*parties)[1]));
    ASSERT_TRUE(win);
    auto& m = battle.Main();
    // A fallen enemy can be healed back and fall again; each fall is tallied.
    int falls = 0;
    // Slots 0 to 4 are the player's side and 5 to 9 the enemy's, so an owner index of 5 or more is
    // an enemy.
    for (const auto& turn : battle.TurnLog())
        for (const auto& r : turn)
            if (r.m_ActionType == BattleActionInfo::eType::Dead && r.m_OwnerMonsterIdx >= 5) ++falls;
    EXPECT_GE(falls, 3);
    EXPECT_EQ(m.m_KillEnemyCnt, falls);
    // Buffs must be gone from the survivors once the battle is settled; empty slots and fallen
    // units are passed over.
    for (int s = 0; s < 5; ++s) {
        auto* u = m.m_MonsterInfoBuf[s];
        if (!u || !u->IsAlive()) continue;
        for (int b = 0; b < BattleMonsterInfo::kBuffNum; ++b)
            EXPECT_FALSE(u->CheckBuff(static_cast<eBuffType>(b)));
    }
    // Exactly 1 holds only because SetUp replaced the battle info before this test.
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_MissionData.battleCount, 1);
}

}  // namespace
