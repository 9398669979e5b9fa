/*
 * Checks how a monster's experience, buddy experience and limit-over count become its level, cost,
 * stats and skill slots. The tests first pin the pure calculations in MonsterLogic, then run the
 * same rules through PlayerLogic::UpdatePlayerMonsterInfo, which rewrites the monster in place and
 * returns false when the master data cannot be applied. The masters come from the fixture; a test
 * that needs other values changes a local copy and passes it to the longer overload. The last test
 * covers creation, where the random source is scripted so that the chosen feed is predictable.
 */
#include <gtest/gtest.h>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "data/RulesFixture.h"
#include "engine/core/Random.h"

namespace {

class MonsterGrowthRulesTest : public RulesFixture {};

TEST_F(MonsterGrowthRulesTest, ExperienceCurveAndLevels) {
    MonsterRarityMasterInfo r = Rarity(eMonsterRarity::Normal);
    // The need for the next level follows (level + 1) squared: 4 at level 1, 9 at level 2. The
    // total for level 3 is therefore 4 + 9 = 13, and level 0 needs nothing.
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(0, r), 0);
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(1, r), 4);
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(2, r), 9);
    EXPECT_EQ(MonsterLogic::CalcMonsterTotalExpForLevel(1, r), 0);
    EXPECT_EQ(MonsterLogic::CalcMonsterTotalExpForLevel(3, r), 13);
    // 12 and 13 sit on either side of the total for level 3. Large totals stop at maxLevel, and a
    // maxLevel of 0 still gives level 1.
    struct Case {
        int total, maxLevel, level;
    } cases[] = {{12, 10, 2}, {13, 10, 3}, {0, 10, 1}, {100000, 10, 10}, {100000, 1, 1}, {100000, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(MonsterLogic::CalcMonsterLevel(r, c.total, c.maxLevel), c.level)
            << c.total << "/" << c.maxLevel;

    // A level-up row replaces the curve for its level only.
    MonsterDataManager::Instance()->SetMonsterRarityLevelUpExpMasterInfoList(
        MakeList({MonsterRarityLevelUpExpMasterInfo{eMonsterRarity::Normal, 0, 2, 100}}));
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(1, r), 4);
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(2, r), 100);
    EXPECT_EQ(MonsterLogic::CalcMonsterExpForNextLevel(3, r), 16);
}

TEST_F(MonsterGrowthRulesTest, CostDownByBuddyExperience) {
    MonsterRarityMasterInfo r = Rarity(eMonsterRarity::Normal);
    MonsterMasterInfo m = Monster(1, eMonsterCategory::Wolf);
    // The cost of 7 can fall by 3 steps to 4, which is half of 7 rounded up.
    EXPECT_EQ(MonsterLogic::CalcMinMonsterCostByBuddyExp(m), 4);
    EXPECT_EQ(MonsterLogic::CalcMaxMonsterCostDownCountByBuddyExp(m), 3);
    // Needs 5, 10, 25, 50: (x^2 + 1) x 5.
    EXPECT_EQ(MonsterLogic::CalcMonsterBuddyExpForNextCostDown(-3, r), 5);
    // A negative step count is treated as 0, so -3 above needs 5 and not the 50 that its square
    // would give. Step 2 needs (4 + 1) x 5 = 25, and three steps together need 5 + 10 + 25 = 40.
    EXPECT_EQ(MonsterLogic::CalcMonsterBuddyExpForNextCostDown(2, r), 25);
    EXPECT_EQ(MonsterLogic::CalcMonsterTotalBuddyExpWithCostDownCount(3, r), 40);
    struct Case {
        int buddyExp, steps;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {14, 1}, {15, 2}, {40, 3}, {89, 3}, {90, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(c.buddyExp, r), c.steps) << c.buddyExp;

    auto monster = Make(1, 1);
    // 15 pays for two steps, 5 + 10, so the cost goes from 7 to 5.
    monster->buddyExp = 15;
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->cost, 5);
    monster->buddyExp = 100000;  // never below half the master's cost
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->cost, 4);
}

TEST_F(MonsterGrowthRulesTest, MasterDataThatWouldNeverStopCountingFailsTheUpdate) {
    // Every step needs 0: the count would run for ever.
    MonsterRarityMasterInfo broken = Rarity(eMonsterRarity::Normal);
    broken.costParam_0 = broken.costParam_1 = broken.costParam_2 = 0.0f;
    // -1 reports a count that cannot end, which keeps it apart from 0, a valid count of steps.
    EXPECT_EQ(MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(0, broken), -1);
    auto monster = Make(1, 1, 5);
    const int hp = monster->hp;
    // Level 5 needs 36, so 1000 would raise the level. Unchanged values below show that a failed
    // update leaves neither the level nor the experience half applied.
    monster->exp = 1000;
    EXPECT_FALSE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, *Mast(1), broken));
    EXPECT_EQ(monster->level, 5);
    EXPECT_EQ(monster->exp, 1000);
    EXPECT_EQ(monster->hp, hp);
}

TEST_F(MonsterGrowthRulesTest, StatsFromTheCurveTheLevelAndTheFeedEffects) {
    auto monster = Make(1, 1, 21);
    EXPECT_EQ(monster->ap, 27);  // 10 + 20 x 0.85
    EXPECT_EQ(monster->maxAP, 27);
    EXPECT_EQ(monster->atk, 101);
    EXPECT_EQ(monster->hp, monster->maxHP);
    monster->feedEffectAtk = 3;  // 3.03 rounds away from zero
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->atk, 105);
    // The negative side rounds away from zero too: -3.03 becomes -4, and 101 - 4 = 97.
    monster->feedEffectAtk = -3;
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->atk, 97);

    // Growth 1.1 per level up to the master's maximum, then 1.05 per limit-over level.
    MonsterMasterInfo grown = *Mast(1);
    grown.growthParam0 = 1.1f;
    grown.growthParam1 = 1.05f;
    MonsterRarityMasterInfo r = *NormalRarity();
    monster->feedEffectAtk = 0;
    // One limit-over step lifts the maximum level from 30 to 35, which makes level 33 valid.
    monster->limitOverCount = 1;
    monster->level = 33;
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, grown, r));
    // Level 33 splits into 29 steps from level 1 to 30 and 3 steps beyond. The base defence of 50
    // is scaled by both factors and rounded once at the end, giving 918.
    const float base = std::pow(1.1f, 29.0f);
    const float over = std::pow(1.05f, 3.0f);
    EXPECT_EQ(monster->def, static_cast<int>(std::lround(over * (base * 50.0f))));
}

TEST_F(MonsterGrowthRulesTest, SeveralLevelsAtOnceKeepTheRemainder) {
    auto monster = Make(1, 1, 1);
    // The sum is 32. Levels 1 to 3 use up 29, and the 3 left are short of the 25 that level 4
    // needs.
    monster->exp = 4 + 9 + 16 + 3;  // levels 1, 2 and 3, and 3 over
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->level, 4);
    EXPECT_EQ(monster->exp, 3);
    monster->level = 30;
    monster->exp = 100000;  // kept at the maximum level
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
    EXPECT_EQ(monster->level, 30);
    EXPECT_EQ(monster->exp, 100000);
}

TEST_F(MonsterGrowthRulesTest, LimitOverIncentivesStopAtFourSteps) {
    MonsterMasterInfo m = *Mast(1);
    m.limitOverIncentiveHP = 7;
    m.limitOverIncentiveAtk = 3;
    MonsterRarityMasterInfo r = *NormalRarity();
    auto monster = Make(1, 1, 1);
    // Two steps more than there are incentives: the level cap counts six steps, 30 + 6 x 5, while
    // the incentives end after the fourth.
    monster->limitOverCount = 6;
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, m, r));
    EXPECT_EQ(monster->maxLevel, 60);            // 5 levels for every step, all six
    EXPECT_EQ(monster->cost, 6);                 // CostDown 1
    EXPECT_EQ(monster->activeSkillSlotNum, 3);   // AddActiveSkillSlot
    EXPECT_EQ(monster->passiveSkillSlotNum, 2);  // AddPassiveSkillSlot
    EXPECT_EQ(monster->hp, 107);                 // StatusUp
    EXPECT_EQ(monster->atk, 104);
    EXPECT_EQ(MonsterLogic::CalcMaxActiveSkillSlotNum(r), 3);
    EXPECT_EQ(MonsterLogic::CalcMaxPassiveSkillSlotNum(r), 2);
    // The standard incentives add slots, not skills, so the number of skills gained by limit-over
    // is 0.
    EXPECT_EQ(MonsterLogic::CalcLimitOverActiveSkillNum(r), 0);
}

TEST_F(MonsterGrowthRulesTest, AddedSkillsGoToTheNextSlotAndNeverPastTheSixth) {
    MonsterMasterInfo m = *Mast(1);
    // The parameter at each position belongs to the incentive type at the same position: 81 is the
    // active skill of step one, 82 the passive skill of step two.
    m.limitOverIncentiveParamList = std::vector<int>{81, 82, 0, 0};
    MonsterRarityMasterInfo r = *NormalRarity();
    r.limitOverIncentiveTypeList = {eMonsterLimitOverIncentiveType::AddActiveSkill,
                                    eMonsterLimitOverIncentiveType::AddPassiveSkill};
    auto monster = Make(1, 1, 1);
    monster->limitOverCount = 2;
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, m, r));
    // Skills 11 and 12 hold the first two slots, so the added one lands at index 2 and the slot
    // count grows with it.
    EXPECT_EQ(monster->activeSkillIDList[2], 81);
    EXPECT_EQ(monster->activeSkillSlotNum, 3);
    EXPECT_EQ(monster->passiveSkillIDList[1], 82);
    EXPECT_EQ(MonsterLogic::CalcLimitOverActiveSkillNum(r), 1);

    // Six slots already: the seventh skill fails the update and leaves the monster as it was.
    r.activeSkillSlotNum = 6;
    // A copy taken before the call, because the update works on the monster in place.
    auto before = *monster;
    EXPECT_FALSE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, m, r));
    EXPECT_EQ(monster->activeSkillIDList, before.activeSkillIDList);
    EXPECT_EQ(monster->activeSkillSlotNum, before.activeSkillSlotNum);

    // A step without its incentive entry fails as well.
    r.activeSkillSlotNum = 2;
    // The type list has two entries, so step three finds none. The slot count went back to 2
    // first, so that full slots cannot be the cause of this failure.
    monster->limitOverCount = 3;
    EXPECT_FALSE(PlayerLogic::UpdatePlayerMonsterInfo(*monster, m, r));
}

TEST_F(MonsterGrowthRulesTest, NewMonsterTakesItsMastersValuesAndALikedFeedsVariety) {
    engine::Random::SetScript({0.99f});  // the second of the two liked vegetables
    auto monster = PlayerLogic::CreatePlayerMonsterInfo(5, 9, 3, *Mast(1), *NormalRarity());
    // The script must be cleared once the monster exists, or later draws would still be scripted.
    engine::Random::ClearScript();
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->userID, 5);
    EXPECT_EQ(monster->playerMonsterID, 9);
    EXPECT_EQ(monster->level, 3);
    EXPECT_EQ(monster->favoriteFeedVarietyID, 8);
    // Empty slots hold skill ID 0 but level 1, so both lists keep six entries.
    EXPECT_EQ(monster->activeSkillIDList, (std::vector<int>{11, 12, 0, 0, 0, 0}));
    EXPECT_EQ(monster->activeSkillLevelList, (std::vector<int>(6, 1)));
    EXPECT_EQ(monster->cost, 7);
    EXPECT_EQ(monster->maxLevel, 30);
    // The master passed in supplies values but is not attached to the new monster.
    EXPECT_FALSE(monster->monsterMaster());
    // A bird likes fruit, and there is no fruit: no monster.
    EXPECT_FALSE(PlayerLogic::CreatePlayerMonsterInfo(5, 10, 1, *Mast(3), *NormalRarity()));
}

}  // namespace
