/*
 * Checks the MonsterLogic rules that turn master rows into costs, texts, skill data and model
 * numbers, along with the slot rearranging in PlayerLogic. Master rows live in the shared
 * MonsterDataManager: the fixture installs a base set before each test and clears it afterwards,
 * and a test that needs other rows sets them before calling the logic. Most tests walk a table of
 * inputs and expected results, with values chosen at the limits of a rule. Small builders at the
 * top keep the passive skill rows short.
 */
#include "data/MonsterLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerLogic.h"
#include "data/PlayerTestTables.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

using namespace player_test;

namespace {

PassiveSkillMasterInfo Passive(int id, ePassiveSkillSituationType situation) {
    PassiveSkillMasterInfo p;
    p.passiveSkillID = id;
    p.situationType = situation;
    return p;
}

// Builds one effect row. params must hold at least three values, since the first three are read
// without a check. The format's {0} and {1} are later filled with growth values.
PassiveSkillEffectMasterInfo PassiveEffect(int effectID, int skillID, int effectType, int growthParam,
                                           std::vector<int> params, const char* format) {
    PassiveSkillEffectMasterInfo e;
    e.passiveSkillEffectID = effectID;
    e.passiveSkillID = skillID;
    e.effectType = effectType;
    e.effectParam_0 = params[0];
    e.effectParam_1 = params[1];
    e.effectParam_2 = params[2];
    e.growthParam = growthParam;
    e.growthValueTextFormat = format;
    return e;
}

// Builds a rule that says how one parameter grows. The situation and effect type select the
// effects it applies to, and effectParam is the index of the parameter, so 1 grows effectParam_1.
PassiveSkillGrowthMasterInfo Growth(ePassiveSkillSituationType situation, int effectType, int effectParam,
                                    ePassiveSkillGrowthCalcMethod method) {
    PassiveSkillGrowthMasterInfo g;
    g.situationType = situation;
    g.effectType = effectType;
    g.effectParam = effectParam;
    g.calcMethod = method;
    return g;
}

class MonsterLogicTest : public ::testing::Test {
protected:
    // The data manager outlives a test, so the rows are installed and cleared around each one;
    // otherwise rows set by one test would reach the next.
    void SetUp() override { InstallMonsterMasters(); }
    void TearDown() override { ClearMonsterMasters(); }

    // Skill 301: a battle-start skill with one effect (type 0: base 10, growth 2 per level) grown
    // by Addition on parameter 0 and by Multiplication on parameter 1. Skill 302: a composition
    // skill with a LimitOver effect and no growth.
    static void InstallPassiveSkills() {
        using S = ePassiveSkillSituationType;
        using M = ePassiveSkillGrowthCalcMethod;
        MonsterDataManager* m = MonsterDataManager::Instance();
        m->SetPassiveSkillMasterInfoList(
            MakeList({Passive(301, S::BattleStart), Passive(302, S::MonsterComposition)}));
        m->SetPassiveSkillEffectMasterInfoList(MakeList(
            {PassiveEffect(1, 301, 0, 2, {10, 10, 7}, "{0}"), PassiveEffect(2, 302, 0, 0, {1, 0, 0}, "")}));
        // The BattleWin row matches skill 301 in effect type but not in situation. If the
        // situation were ignored, parameter 2 would grow from 7 to 15 at level 5.
        m->SetPassiveSkillGrowthMasterInfoList(MakeList({Growth(S::BattleStart, 0, 0, M::Addition),
                                                         Growth(S::BattleStart, 0, 1, M::Multiplication),
                                                         Growth(S::BattleWin, 0, 2, M::Addition)}));
    }
};

TEST_F(MonsterLogicTest, AnOwnElementSkillCostsLessAP) {
    struct Case {
        eActiveSkillActionType action;
        eElement skill;
        eElement monster;
        int base;
        int rate;
        int cost;
    };
    using A = eActiveSkillActionType;
    using E = eElement;
    // With matching elements an Attack saves 25 percent and the other actions here save 33; Void
    // saves nothing even when it matches. Fractions are dropped: 10 x 75 / 100 = 7.5 gives 7, and
    // 3 x 75 / 100 = 2.25 gives 2. The row with two thousand million needs a product wider than 32
    // bits.
    const Case cases[] = {
        {A::Attack, E::Fire, E::Fire, 10, 25, 7},
        {A::Support, E::Water, E::Water, 10, 33, 6},
        {A::Heal, E::Light, E::Light, 10, 33, 6},
        {A::Invalid, E::Dark, E::Dark, 10, 33, 6},
        {A::Attack, E::Void, E::Void, 10, 0, 10},
        {A::Heal, E::Void, E::Fire, 10, 0, 10},
        {A::Attack, E::Fire, E::Water, 10, 0, 10},
        {A::Attack, E::Earth, E::Earth, 3, 25, 2},
        {A::Attack, E::Air, E::Air, 2'000'000'000, 25, 1'500'000'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterLogic::CalcActiveSkillAPCostReduceRate(c.action, c.skill, c.monster), c.rate);
        EXPECT_EQ(MonsterLogic::CalcActiveSkillAPCost(c.base, c.action, c.skill, c.monster), c.cost)
            << static_cast<int>(c.action) << " " << static_cast<int>(c.skill) << " " << c.base;
    }
}

TEST_F(MonsterLogicTest, OnlyTheAllTargetsAreGroups) {
    using T = eActiveSkillTarget;
    // A random target is not a group, whichever side it is drawn from.
    const std::pair<T, bool> cases[] = {
        {T::Enemy, false},  {T::AllEnemy, true},  {T::RandomEnemy, false},  {T::Self, false},
        {T::Member, false}, {T::AllMember, true}, {T::RandomMember, false}, {T::AllMonster, true}};
    for (const auto& [target, group] : cases)
        EXPECT_EQ(MonsterLogic::IsActiveSkillTargetGroup(target), group) << static_cast<int>(target);
}

TEST_F(MonsterLogicTest, AMonsterLearnsOnlySkillsOfItsTechniques) {
    MonsterMasterInfo monster;
    // The aptitude list holds one flag per technique category, indexed by the enum's value. An
    // index past its end has to answer false instead of reading a flag.
    monster.techniqueAptitudeIDList[static_cast<int>(eMonsterTechniqueCategory::Breath)] = true;
    ActiveSkillMasterInfo skill;
    skill.techniqueType = eMonsterTechniqueCategory::Breath;
    EXPECT_TRUE(MonsterLogic::IsActiveSkillAvailableToMonster(skill, monster));
    skill.techniqueType = eMonsterTechniqueCategory::Fang;
    EXPECT_FALSE(MonsterLogic::IsActiveSkillAvailableToMonster(skill, monster));
    skill.techniqueType = eMonsterTechniqueCategory::Max;  // beyond the flags
    EXPECT_FALSE(MonsterLogic::IsActiveSkillAvailableToMonster(skill, monster));
}

TEST_F(MonsterLogicTest, ABuffWithoutAMasterHasAnyCategory) {
    MonsterBuffMasterInfo buff;
    buff.buffType = eBuffType::HPMaxUp;
    buff.buffCategory = eBuffCategory::Good;
    MonsterDataManager::Instance()->SetMonsterBuffMasterInfoList(MakeList({buff}));
    EXPECT_EQ(MonsterLogic::GetBuffCategory(eBuffType::HPMaxUp), eBuffCategory::Good);
    // Only HPMaxUp has a row, so type 30 falls back to Any.
    EXPECT_EQ(MonsterLogic::GetBuffCategory(static_cast<eBuffType>(30)), eBuffCategory::Any);
}

TEST_F(MonsterLogicTest, MovePowerFallsIntoFiveBands) {
    // Each band is tested at its edges: new bands begin at 45, 60, 75 and 90. The outer bands are
    // open, so -5 and 500 still get a text.
    const std::pair<int, const char*> cases[] = {
        {-5, AllText::HomeMonsterDescriptionMoveUltraLow},
        {44, AllText::HomeMonsterDescriptionMoveUltraLow},
        {45, AllText::HomeMonsterDescriptionMoveLow},
        {59, AllText::HomeMonsterDescriptionMoveLow},
        {60, AllText::HomeMonsterDescriptionMoveUsually},
        {74, AllText::HomeMonsterDescriptionMoveUsually},
        {75, AllText::HomeMonsterDescriptionMoveHigh},
        {89, AllText::HomeMonsterDescriptionMoveHigh},
        {90, AllText::HomeMonsterDescriptionMoveUltraHigh},
        {500, AllText::HomeMonsterDescriptionMoveUltraHigh},
    };
    for (const auto& [power, key] : cases) {
        // The key must have a text first, or two empty strings could compare equal and hide a
        // missing entry.
        ASSERT_FALSE(TextManager::GetText(key).empty()) << key;
        EXPECT_EQ(MonsterLogic::GetMonsterMove(power), TextManager::GetText(key)) << power;
    }
}

TEST_F(MonsterLogicTest, CategoryTextsGoThroughTheirPatternKeys) {
    struct Case {
        std::string text;
        const char* key;
    };
    // The enum's value becomes the number at the end of the key, with two digits in most patterns
    // but one for the feed preference. The flag on the target text leaves out hand-picked targets;
    // AllEnemy keeps its text even when it is set.
    const Case cases[] = {
        {MonsterLogic::GetMonsterCategoryText(eMonsterCategory::Dragon), "CommonMonsterCategory_05"},
        {MonsterLogic::GetMonsterRarityText(eMonsterRarity::SRare), "CommonRarity_02"},
        {MonsterLogic::GetMonsterTechniqueCategoryText(eMonsterTechniqueCategory::WesternMagic),
         "ActiveSkillTechniqueCategory_12"},
        {MonsterLogic::GetMonsterFeedPreferenceText(eMonsterFeedPreference::Like), "MonsterFeedPreference_3"},
        {MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget::AllMonster, false),
         "ActiveSkillEffectTarget_07"},
        {MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget::Enemy, false),
         "ActiveSkillEffectTarget_00"},
        {MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget::AllEnemy, true),
         "ActiveSkillEffectTarget_01"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(TextManager::GetText(c.key).empty()) << c.key;
        EXPECT_EQ(c.text, TextManager::GetText(c.key)) << c.key;
    }
    // The targets picked by hand have no text when asked to leave them out.
    EXPECT_EQ(MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget::Enemy, true), "");
    EXPECT_EQ(MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget::Member, true), "");
}

TEST_F(MonsterLogicTest, PassiveSkillsOfAMonsterComeInSlotOrderWithoutEmptySlots) {
    InstallPassiveSkills();
    PlayerMonsterInfo monster;
    // Slots 0 and 3 are filled. The result skips the zeros but keeps the order, so 302 comes
    // before 301.
    monster.passiveSkillIDList = {302, 0, 0, 301, 0, 0};
    // Levels are matched by slot index, not by position among the filled slots: skill 301 in slot
    // 3 takes level 5.
    monster.passiveSkillLevelList = {1, 1, 1, 5, 1, 1};
    monster.passiveSkillSlotNum = 1;  // not consulted

    auto skills = MonsterLogic::CreateMonsterPassiveSkillDataList(monster);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->passiveSkillID(), 302);
    EXPECT_EQ(skills[0]->situationType(), ePassiveSkillSituationType::MonsterComposition);
    ASSERT_EQ(skills[0]->effectDataList().size(), 1u);
    // The raw effect type 0 is read according to the skill's situation; for a composition skill it
    // means LimitOver.
    EXPECT_EQ(skills[0]->effectDataList()[0]->monsterCompositionEffectType(),
              eMonsterCompositionPassiveSkillEffectType::LimitOver);
    EXPECT_FALSE(skills[0]->enabled);

    // Level 5, base 10, growth 2: Addition gives 18, Multiplication 10 + round(0.8) = 11; the
    // BattleWin row belongs to another situation.
    EXPECT_EQ(skills[1]->skillLevel(), 5);
    ASSERT_EQ(skills[1]->effectDataList().size(), 1u);
    // Two of the three growth rows fit this effect. Level 5 means four growth steps: 10 + 2 x 4 =
    // 18 by Addition, and 2 percent of 10 four times, 0.8, by Multiplication. Parameter 2 has no
    // matching row and stays 7.
    EXPECT_EQ(skills[1]->effectDataList()[0]->growthMastList().size(), 2u);
    EXPECT_EQ(skills[1]->effectDataList()[0]->effectParamList(), (std::vector<int>{18, 11, 7}));
    // Setting the level recalculates the parameters from the base values. Level 1 has no growth
    // steps, so the base values return.
    skills[1]->skillLevel(1);
    EXPECT_EQ(skills[1]->effectDataList()[0]->effectParamList(), (std::vector<int>{10, 10, 7}));

    // Both an empty slot's ID 0 and an ID without a master give null, which callers must check
    // for.
    EXPECT_EQ(MonsterLogic::CreatePassiveSkillData(0, 1), nullptr);
    EXPECT_EQ(MonsterLogic::CreatePassiveSkillData(999, 1), nullptr);
}

TEST_F(MonsterLogicTest, PassiveGrowthTextsShowTheGrowthPerLevel) {
    using S = ePassiveSkillSituationType;
    using M = ePassiveSkillGrowthCalcMethod;
    MonsterDataManager* m = MonsterDataManager::Instance();
    m->SetPassiveSkillMasterInfoList(MakeList({Passive(401, S::MonsterAction)}));
    // Each effect covers one way for a line to appear or to be left out. The effect type differs
    // per row, so that the growth rows below can address each effect separately.
    m->SetPassiveSkillEffectMasterInfoList(MakeList({
        PassiveEffect(1, 401, 0, 3, {0, 250, 0}, "ダメージ+{0}%"),    // Multiplication of 250 by 3
        PassiveEffect(2, 401, 1, -2, {0, 0, 0}, "クリティカル+{0}"),  // Addition of -2
        PassiveEffect(3, 401, 2, 5, {0, 0, 0}, "めいちゅう+{0}"),     // no growth rows: no line
        PassiveEffect(4, 401, 3, 0, {9, 9, 9}, "かいふく+{0}"),       // does not grow
        PassiveEffect(5, 401, 4, 4, {0, 0, 0}, "バフ+{0}"),           // the rows give 0
        PassiveEffect(6, 401, 5, 4, {20, 0, 0}, "ぼうぎょ+{0}/{1}"),  // two rows, two values
    }));
    // Effect type 5 has two rows on the same parameter; their order decides which value fills {0}
    // and which fills {1}.
    m->SetPassiveSkillGrowthMasterInfoList(MakeList({
        Growth(S::MonsterAction, 0, 1, M::Multiplication),
        Growth(S::MonsterAction, 1, 0, M::Addition),
        Growth(S::MonsterAction, 4, 0, M::Multiplication),
        Growth(S::MonsterAction, 5, 0, M::Addition),
        Growth(S::MonsterAction, 5, 0, M::Multiplication),
    }));
    // Multiplication shows a percentage of the base, 250 x 3 / 100 = 7.5, and Addition shows the
    // growth itself without its sign, so -2 appears as 2. The last line takes 4 and 20 x 4 / 100 =
    // 0.8. Effects left out add no blank line.
    EXPECT_EQ(MonsterLogic::CreatePassiveSkillGrowthValueText(*m->GetPassiveSkillMasterInfo(401)),
              "ダメージ+7.5%\nクリティカル+2\nぼうぎょ+4/0.8");

    // Skill 402 has no effect rows, so there is nothing to show.
    EXPECT_EQ(MonsterLogic::CreatePassiveSkillGrowthValueText(Passive(402, S::MonsterAction)), "");
}

TEST_F(MonsterLogicTest, ActiveGrowthTextsScaleWithTheLevelsAdded) {
    ActiveSkillMasterInfo skill;
    skill.activeSkillID = 101;
    skill.growthType = eActiveSkillGrowthType::AttackPower;
    // Negative on purpose: the text shows the size of the growth, 3, and not its sign.
    skill.growthParam = -3;
    skill.growthValueTextFormat = "いりょく+{0}\nめいちゅう+{1}";
    ActiveSkillEffectMasterInfo damage;
    damage.activeSkillID = 101;
    damage.effectType = eActiveSkillEffectType::Damage;
    ActiveSkillEffectMasterInfo other = damage;
    // The same effect under another skill, which must not count for skill 101.
    other.activeSkillID = 102;
    ActiveSkillGrowthMasterInfo power;
    power.growthType = eActiveSkillGrowthType::AttackPower;
    power.effectType = eActiveSkillEffectType::Damage;
    ActiveSkillGrowthMasterInfo heal = power;
    heal.effectType = eActiveSkillEffectType::HPHeal;
    ActiveSkillGrowthMasterInfo accuracy = power;
    accuracy.growthType = eActiveSkillGrowthType::Accuracy;
    MonsterDataManager* m = MonsterDataManager::Instance();
    m->SetActiveSkillEffectMasterInfoList(MakeList({damage, other}));
    // Of these four rows, the two power rows match both the growth type and an effect of the
    // skill, and they fill {0} and {1}. The heal row has no HPHeal effect to match, and the
    // accuracy row has another growth type.
    m->SetActiveSkillGrowthMasterInfoList(MakeList({power, heal, accuracy, power}));

    EXPECT_EQ(MonsterLogic::CreateActiveSkillGrowthValueText(skill, 1), "いりょく+3\nめいちゅう+3");
    // The value is the growth times the levels added: 3 x 10 = 30.
    EXPECT_EQ(MonsterLogic::CreateActiveSkillGrowthValueText(skill, 10), "いりょく+30\nめいちゅう+30");
    EXPECT_EQ(MonsterLogic::ActiveSkillLine(skill), 2);

    // Without growth there is no text, and the line count is 0 as well.
    ActiveSkillMasterInfo flat = skill;
    flat.growthParam = 0;
    EXPECT_EQ(MonsterLogic::CreateActiveSkillGrowthValueText(flat, 10), "");
    EXPECT_EQ(MonsterLogic::ActiveSkillLine(flat), 0);
    ActiveSkillMasterInfo unworded = skill;
    unworded.growthValueTextFormat.clear();
    EXPECT_EQ(MonsterLogic::CreateActiveSkillGrowthValueText(unworded, 1), "");
    EXPECT_EQ(MonsterLogic::ActiveSkillLine(unworded), 0);
    // No effect rows exist for 103, so the text is empty, yet the line count stays 2: it depends
    // on the format and the growth, not on the effects.
    ActiveSkillMasterInfo effectless = skill;
    effectless.activeSkillID = 103;
    EXPECT_EQ(MonsterLogic::CreateActiveSkillGrowthValueText(effectless, 1), "");
    EXPECT_EQ(MonsterLogic::ActiveSkillLine(effectless), 2);
}

TEST_F(MonsterLogicTest, RearrangingActiveSkillsMovesSlotsByIndex) {
    struct Case {
        std::vector<int> indexes;
        std::vector<int> ids;
        std::vector<int> levels;
    };
    // The entry at position i names the old slot that moves into slot i, and ID and level move
    // together. With {2, -1, 0}, slot 0 gets 103 at level 3, slot 1 is emptied and slot 2 gets
    // 101. Slots without an entry are emptied too, to ID 0 and level 1. The full reversal works
    // only if the old slots are read before being overwritten. An index may repeat, which copies
    // the skill.
    const Case cases[] = {
        {{2, -1, 0}, {103, 0, 101, 0, 0, 0}, {3, 1, 1, 1, 1, 1}},
        {{0, 1, 2}, {101, 102, 103, 0, 0, 0}, {1, 2, 3, 1, 1, 1}},
        {{5, 4, 3, 2, 1, 0}, {106, 105, 104, 103, 102, 101}, {6, 5, 4, 3, 2, 1}},
        {{}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
        // An index that names no slot empties it; entries past six are ignored.
        {{9, -7, 1, 1, 1, 1, 0}, {0, 0, 102, 102, 102, 102}, {1, 1, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        PlayerMonsterInfo monster;
        monster.activeSkillIDList = {101, 102, 103, 104, 105, 106};
        monster.activeSkillLevelList = {1, 2, 3, 4, 5, 6};
        monster.activeSkillSlotNum = 3;
        PlayerLogic::RearrangeMonsterActiveSkill(monster, c.indexes);
        EXPECT_EQ(monster.activeSkillIDList, c.ids);
        EXPECT_EQ(monster.activeSkillLevelList, c.levels);
        // The number of open slots stays as it was, even when skills land outside it or vanish.
        EXPECT_EQ(monster.activeSkillSlotNum, 3);
    }
}

TEST_F(MonsterLogicTest, ModelSerialNumbersPackCategoryGenerationAndNumber) {
    using C = eMonsterModelCategory;
    using G = eMonsterModelGeneration;
    struct Encode {
        C category;
        G generation;
        int number;
        int serial;
    };
    // The serial is category x 100000 + generation x 10000 + number, with the number held within 0
    // to 9999. Dragon is 5 and Child is 1, so 2345 gives 512345, while 12000 is cut to 9999 and
    // gives 509999.
    const Encode encodes[] = {{C::Dragon, G::Adult, 12000, 509999},
                              {C::Dragon, G::Child, 2345, 512345},
                              {C::Wolf, G::Adult, -3, 0},
                              {C::DemiHuman_Giant, G::Child, 9999, 819999}};
    for (const Encode& e : encodes) {
        // Starts at a value no case expects, so an output that was never written fails the check.
        int serial = -1;
        MonsterLogic::CalcMonsterModelSerialNumber(e.category, e.generation, e.number, serial);
        EXPECT_EQ(serial, e.serial);
    }

    struct Decode {
        int serial;
        C category;
        G generation;
        int number;
    };
    // Decoding takes the same digits apart and pulls values outside the range back in. 950000 has
    // category 9 and generation 5, which become the last ones, DemiHuman_Giant and Child. A
    // negative serial decodes like 0.
    const Decode decodes[] = {
        {512345, C::Dragon, G::Child, 2345},
        {950000, C::DemiHuman_Giant, G::Child, 0},
        {-40, C::Wolf, G::Adult, 0},
        {730005, C::DemiHuman_Female, G::Child, 5},
        {604321, C::DemiHuman_Male, G::Adult, 4321},
        {899999, C::DemiHuman_Giant, G::Child, 9999},
    };
    for (const Decode& d : decodes) {
        // The three results come back through reference parameters, so each case starts with fresh
        // variables.
        C category{};
        G generation{};
        int number = -1;
        MonsterLogic::CalcMonsterModelID(d.serial, category, generation, number);
        EXPECT_EQ(category, d.category) << d.serial;
        EXPECT_EQ(generation, d.generation) << d.serial;
        EXPECT_EQ(number, d.number) << d.serial;
    }
}

TEST_F(MonsterLogicTest, LookupsAnswerFromTheMonsterData) {
    EXPECT_EQ(MonsterLogic::GetMonsterMasterInfo(2)->name, "みずドリ");
    // A missing single row answers with null, while a missing group of rows, as in the last check,
    // answers with an empty list.
    EXPECT_EQ(MonsterLogic::GetMonsterMasterInfo(4), nullptr);
    EXPECT_EQ(MonsterLogic::GetMonsterMasterInfoList(),
              MonsterDataManager::Instance()->GetMonsterMasterInfoList());
    EXPECT_EQ(MonsterLogic::GetActiveSkillMasterInfo(1), nullptr);
    EXPECT_TRUE(MonsterLogic::GetPassiveSkillEffectMasterInfoList(1).empty());
}

}  // namespace
