// The battle unit, its skills and passives, and the level formulas, with the numbers the rules
// are specified by.
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleActionInfo.h"
#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleMonsterInfoList.h"
#include "battle/engine/BattleUtil.h"
#include "battle/engine/PassiveSkillData.h"
#include "data/MonsterLogic.h"
#include "frame/TextManager.h"

using namespace battletest;

namespace {

TEST(BattleDefineTest, LevelFormulasGiveTheSpecifiedNumbers) {
    struct Case {
        int level, v0, maxLevel;
        float p0, p1;
        int want;
    };
    // Growth compounds from level 2 on and the fraction is dropped: level 1 returns the base 50 as
    // it is, 100 at level 3 with 1.1 gives 100 x 1.1 x 1.1 = 121, and 50 x 1.05 = 52.5 gives 52.
    for (const Case& c : {Case{1, 50, 60, 1.1f, 1.01f, 50}, Case{2, 50, 60, 1.1f, 1.01f, 55},
                          Case{3, 100, 60, 1.1f, 1.0f, 121}, Case{2, 50, 60, 1.05f, 1.0f, 52}})
        EXPECT_EQ(BattleDefine::CalcLevelParam(c.level, c.v0, c.maxLevel, c.p0, c.p1), c.want)
            << c.level << " " << c.p0;
    // Level 61 lies one past the maximum of 60 and still gives a value. 1.035 compounded on sixty
    // levels would reach about 788, so 151 pins a much slower growth than one step per level.
    EXPECT_EQ(BattleDefine::CalcLevelParamAP(61, 100, 60, 1.035f, 1.035f), 151);
    EXPECT_EQ(BattleDefine::CalcLevelParamAP(1, 100, 60, 1.035f, 1.035f), 100);
    EXPECT_EQ(BattleDefine::CalcNextLevelExp(0, 0, 1), 10);
    // Level 0 costs the same as level 1, so a level below the first does not lower the need.
    EXPECT_EQ(BattleDefine::CalcNextLevelExp(0, 0, 0), 10);
    EXPECT_EQ(BattleDefine::CalcNextLevelExp(0, 0, 10), 2410);
    EXPECT_EQ(BattleDefine::CalcNextLevelExp(0, 2, 10), 2944);
    EXPECT_NEAR(BattleDefine::CalcExpLevelRate(10, 5), 0.667f, 1e-5f);
    // The rate has a floor: a gap of 20 levels leaves 0.01 and not zero.
    EXPECT_FLOAT_EQ(BattleDefine::CalcExpLevelRate(30, 10), 0.01f);
    // Halves round away from zero on both sides, unlike a floor(x + 0.5), which would turn -2.5
    // into -2.
    EXPECT_EQ(BattleUtil::RoundToInt(-2.5f), -3);
    EXPECT_EQ(BattleUtil::RoundToInt(2.5f), 3);
    // The upper bound is exclusive, so the range 0 to 1 has one possible result and needs no
    // scripted draw.
    EXPECT_EQ(BattleRandom::GetRandomRange(0, 1), 0);
}

TEST(BattleUtilTest, TextsAndNumbers) {
    EXPECT_EQ(BattleUtil::GetBuffLetter(eBuffType::Sleep), TextManager::GetText("BattleUIBuffName_17"));
    // Barrier puts a range text behind its name when parameters are passed. Poison below gets a 2
    // in the same place and keeps the bare name, so the suffix depends on the buff type as well as
    // on the numbers.
    EXPECT_EQ(
        BattleUtil::GetBuffLetter(eBuffType::Barrier, 50, 2, 0),
        TextManager::GetText("BattleUIBuffName_31") + " " + TextManager::GetText("CommonSkillRange_02"));
    EXPECT_EQ(BattleUtil::GetBuffLetter(eBuffType::Poison, 10, 2, 0),
              TextManager::GetText("BattleUIBuffName_15"));
    // Blanks around the number and a leading zero are accepted. A text that is only partly a
    // number gives the fallback 7, not the 12 it begins with, and so does the empty text.
    EXPECT_EQ(BattleUtil::ParseInt(" -01 ", 7), -1);
    EXPECT_EQ(BattleUtil::ParseInt("12ab", 7), 7);
    EXPECT_EQ(BattleUtil::ParseInt("", 7), 7);
    EXPECT_FLOAT_EQ(BattleUtil::ParseFloat("1.5", 0.0f), 1.5f);
    EXPECT_EQ(BattleUtil::ConvMessageNewLine("a$b"), "a\nb");
    // The curve is symmetric around one half: 2 x 0.25 x 0.25 = 0.125 on the way in, and 1 - 0.125
    // = 0.875 at the mirrored point 0.75.
    EXPECT_FLOAT_EQ(BattleUtil::ConvSmoothRate(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(BattleUtil::ConvSmoothRate(0.75f), 0.875f);
    const int one[] = {7};
    // An empty array yields a default value instead of reading an element, so a caller cannot tell
    // it from a stored 0.
    EXPECT_EQ(BattleUtil::GetRandomArrayItem<int>({}), 0);
    EXPECT_EQ(BattleUtil::GetRandomArrayItem<int>(one), 7);
}

TEST(BattleDefineTest, ElementAdvantage) {
    EXPECT_FALSE(BattleUtil::IsElementHaveAdvantage(eElement::Void, eElement::Fire));
    EXPECT_TRUE(BattleUtil::IsElementHaveAdvantage(eElement::Fire, eElement::Air));
    EXPECT_FALSE(BattleUtil::IsElementHaveAdvantage(eElement::Air, eElement::Fire));
    // Dark and Light each beat the other, while Fire over Air holds in one direction. A table that
    // assumes one winner per pair would break this.
    EXPECT_TRUE(BattleUtil::IsElementHaveAdvantage(eElement::Dark, eElement::Light));
    EXPECT_TRUE(BattleUtil::IsElementHaveAdvantage(eElement::Light, eElement::Dark));
}

// Gives the unit tests three skills, one passive and two personalities to build units from. Tests
// name skills by these ids, but GetSkillInfo takes the slot, so skill 3 in {1, 2, 3} is slot 2.
class BattleUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        M.Skill(1, eActiveSkillActionType::Attack, 20, eElement::Fire);
        M.Effect(1, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        M.Skill(2, eActiveSkillActionType::Support, 20, eElement::Fire);
        M.Effect(2, eActiveSkillEffectType::Buff, eActiveSkillTarget::AllMember,
                 BuffParams(eBuffType::AtkUp, 100, 3, 10));
        M.Skill(3, eActiveSkillActionType::Attack, 11);
        M.Effect(3, eActiveSkillEffectType::Damage, eActiveSkillTarget::AllEnemy, DamageParams(55));
        // A passive of 3 skill levels with three skills: 100 x (6 - 3) x 0.01.
        M.Passive(50, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self);
        M.PassiveEffect(
            50,
            static_cast<int>(eMonsterActionPassiveSkillEffectType::SkillNumInversePropotionSkillLevelBonus),
            100);
        M.Personality(1).temporaryPersonalityID = 2;
        // The back of the list is personality 1 here. Adding personality 2 before these two lines
        // would put the change condition on the wrong record.
        M.personalities->back()->changePersonalityCondition =
            eMonsterPersonalityChangeCondition::HPLessThanParam;
        // In hundredths of a percent: 3000 stands for 30% of the maximum, which is 30 HP for the
        // default unit of 100.
        M.personalities->back()->changePersonalityParam = 3000;
        M.Personality(2);
        M.Install();
    }
    Masters M;
};

// Both pools are rounded up after a float product. 100 x 1.2f is slightly above 120 and becomes
// 121, while 100 x 1.1f lands on 110 exactly. Computing in double or rounding to nearest would
// change these numbers.
TEST_F(BattleUnitTest, MaxHPRatesScaleThePoolInSinglePrecision) {
    struct Case {
        int hp, rate, wantHP, wantMax, backHP;
    };
    // The way up and back need not return the same HP: 50 rises to 61 at 20% and comes back as 51.
    // A unit at 0 HP stays at 0, so a larger pool does not revive it.
    for (const Case& c : {Case{100, 10, 110, 110, 100}, Case{50, 10, 55, 110, 50},
                          Case{100, 20, 121, 121, 100}, Case{50, 20, 61, 121, 51}, Case{0, 20, 0, 121, 0}}) {
        auto u = MakeUnit({});
        u->m_CurrentStatus.m_HP = c.hp;
        u->InflictBuff(eBuffType::HPMaxUp, 3, c.rate, 0, 0);
        u->UpdateCurrentStatus();
        EXPECT_EQ(u->m_CurrentStatus.m_HP, c.wantHP) << c.hp << " +" << c.rate;
        EXPECT_EQ(u->m_CurrentStatus.m_HPMax, c.wantMax);
        u->EraseBuff(eBuffType::HPMaxUp);
        u->UpdateCurrentStatus();
        EXPECT_EQ(u->m_CurrentStatus.m_HP, c.backHP) << c.hp << " +" << c.rate << " back";
        EXPECT_EQ(u->m_CurrentStatus.m_HPMax, 100);
    }
}

TEST_F(BattleUnitTest, StatRatesHeatAndTheirFloors) {
    auto u = MakeUnit({.def = 10, .gut = 0});
    // A cut of 100% would leave nothing of the 10, but a stat that started above zero stops at 1.
    // The stat that starts at 0 stays 0 even with a 50% raise, so the floor does not lift it.
    u->InflictBuff(eBuffType::DefDown, 3, 100, 0, 0);
    u->InflictBuff(eBuffType::GutUp, 3, 50, 0, 0);
    u->UpdateCurrentStatus();
    EXPECT_EQ(u->m_CurrentStatus.m_Def, 1);
    EXPECT_EQ(u->m_CurrentStatus.m_Gut, 0);

    auto boss =
        MakeUnit({.atk = 37, .def = 37, .spd = 37, .wis = 37, .gut = 37, .type = eEnemyType::RaidBoss});
    // Heat works as a percentage on the stats: 100 doubles 37 to 74, and -20 takes a fifth, 29.6,
    // which becomes 30.
    boss->m_CurrentStatus.m_HeatPoint = 100;
    boss->UpdateCurrentStatus();
    EXPECT_EQ(boss->m_CurrentStatus.m_Atk, 74);
    EXPECT_EQ(boss->m_CurrentStatus.m_Gut, 74);
    boss->m_CurrentStatus.m_HeatPoint = -20;
    boss->UpdateCurrentStatus();
    EXPECT_EQ(boss->m_CurrentStatus.m_Spd, 30);
}

TEST(BattleBodyStatusTest, HeatClimbsAndOverheatsInASevenTurnCycle) {
    BattleMonsterBodyStatus s;
    s.m_HeatPoint = 90;
    // A step that would pass 100 stops there first: 90 + 20 gives 100, not 110. Only a further
    // gain from a full 100 overheats and drops the value to -20.
    EXPECT_EQ(s.AddHeatPoint(20), 100);
    EXPECT_EQ(s.AddHeatPoint(20), -20);
    s.m_HeatPoint = 10;
    // -20 is also the lower limit for a plain loss: 10 - 50 would be -40.
    EXPECT_EQ(s.AddHeatPoint(-50), -20);
    s.m_HeatPoint = 0;
    std::vector<int> seen;
    // The value is recorded before the step, so the list starts with the heat of the first turn.
    // Seven values, 0 up to 100 and then -20, pass before 0 comes round again, which fixes the
    // turn end step at 20.
    for (int turn = 0; turn < 9; ++turn) {
        seen.push_back(s.m_HeatPoint);
        s.AddHeatPoint(BattleDefine::TURNEND_ADD_HEATPOINT);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 20, 40, 60, 80, 100, -20, 0, 20}));
}

TEST_F(BattleUnitTest, HPChangesReportDeadFullOrNone) {
    auto boss = MakeUnit({.type = eEnemyType::RaidBoss});
    boss->m_CurrentStatus.m_HP = 50;
    // CalcHP takes the amount by reference and writes back what was applied. A raid boss is not
    // healed, so the 30 comes back as 0 and the HP stays at 50 although there is room.
    int v = 30;
    EXPECT_EQ(boss->CalcHP(v), eHPResult::None);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(boss->m_CurrentStatus.m_HP, 50);
    auto u = MakeUnit({});
    // More damage than HP left ends at exactly 0, without going negative.
    v = -500;
    EXPECT_EQ(u->CalcHP(v), eHPResult::Dead);
    EXPECT_EQ(u->m_CurrentStatus.m_HP, 0);
    u = MakeUnit({});
    u->m_CurrentStatus.m_HP = 90;
    v = 30;
    EXPECT_EQ(u->CalcHP(v), eHPResult::Full);
    // The amount is set again because the call before may have changed it. Full is reported for
    // the change that fills the pool; healing a unit that is already full reports None.
    v = 30;
    EXPECT_EQ(u->CalcHP(v), eHPResult::None);
}

TEST_F(BattleUnitTest, BuffSlotsCountDownAndGroupsEraseByCategory) {
    auto u = MakeUnit({});
    int notified = 0;
    u->onChangeBuff = [&] { ++notified; };
    // A buff of zero turns leaves no buff behind, yet the listener is still told once.
    u->InflictBuff(eBuffType::AtkUp, 0, 10, 0, 0);
    EXPECT_FALSE(u->CheckBuff(eBuffType::AtkUp));
    EXPECT_EQ(notified, 1);
    u->InflictBuff(eBuffType::AtkUp, 1, 10, 0, 0);
    // A count of -1 means no expiry: Poison outlives six countdowns, while AtkUp with one turn is
    // gone after the first.
    u->InflictBuff(eBuffType::Poison, -1, 10, 0, 0);
    u->UpdateBuffCount();
    EXPECT_FALSE(u->CheckBuff(eBuffType::AtkUp));
    for (int i = 0; i < 5; ++i) u->UpdateBuffCount();
    EXPECT_TRUE(u->CheckBuff(eBuffType::Poison));
    u->InflictBuff(eBuffType::HPMaxUp, 3, 10, 0, 0);
    u->InflictBuff(eBuffType::Dead, 3, 0, 0, 0);
    // The group erase goes by category. HPMaxUp counts as good and goes, Poison is not in that
    // group and stays.
    u->EraseBuff(eBuffType::GoodAll);
    EXPECT_FALSE(u->CheckBuff(eBuffType::HPMaxUp));
    EXPECT_TRUE(u->CheckBuff(eBuffType::Poison));
    EXPECT_TRUE(u->CheckBuff(eBuffType::Dead)) << "a type without category is never erased by a group";
    // AtkUp has expired by now, and reading the parameter of a buff that is not there gives 0.
    EXPECT_EQ(u->GetBuffParamA(eBuffType::AtkUp), 0);
    // Compared exactly, so the expected value is built with the same float product and not written
    // as 0.1f.
    EXPECT_EQ(u->GetBuffPercentA(eBuffType::Poison), 10 * 0.01f);
}

TEST_F(BattleUnitTest, APCostFollowsElementAndReduction) {
    auto u = MakeUnit({.element = eElement::Fire, .skills = {1, 2, 3}});
    // The Fire unit pays less for skills of its own element: 20 becomes 15 for the attack and 13
    // for the support skill. Skill 3 was made without naming an element and keeps its 11.
    EXPECT_EQ(u->GetSkillInfo(0)->m_Cost(), 15);
    EXPECT_EQ(u->GetSkillInfo(1)->m_Cost(), 13);
    EXPECT_EQ(u->GetSkillInfo(2)->m_Cost(), 11);
    EXPECT_TRUE(u->GetSkillInfo(2)->IsWeak());
    EXPECT_FALSE(u->GetSkillInfo(0)->IsWeak());
    // A reduction of 100% brings the cost to 0; there is no minimum of 1 as there is for a lowered
    // stat.
    u->InflictBuff(eBuffType::APCostReduce, 3, 100, 0, 0);
    u->UpdateCurrentStatus();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(u->GetSkillInfo(i)->m_Cost(), 0);
}

TEST_F(BattleUnitTest, TargetFocusReplacesThePassiveLevelBonus) {
    auto u = MakeUnit({.skills = {1, 2, 3}, .passives = {50}});
    // The flag is set by hand because no battle evaluates the passive's condition here.
    // UpdateCurrentStatus then turns the enabled passive into a level bonus on the skills.
    u->m_PassiveSkillBuf[0]->enabled = true;
    u->UpdateCurrentStatus();
    EXPECT_EQ(u->GetSkillInfo(2)->GetSkillLevelBonus(), 3);
    u->InflictBuff(eBuffType::TargetFocus, 3, 5, 0, 0);
    u->UpdateCurrentStatus();
    // 5 and not 3 + 5 = 8: on a skill that gets focused, the buff's parameter takes the place of
    // the passive's bonus. The same buff narrows the skill from all enemies to one.
    EXPECT_EQ(u->GetSkillInfo(2)->GetSkillLevelBonus(), 5);
    EXPECT_EQ(u->GetSkillInfo(2)->m_FirstEffectTargetType(), eActiveSkillTarget::Enemy);
    EXPECT_EQ(u->GetSkillInfo(0)->GetSkillLevelBonus(), 3) << "a single-target skill is not focused";
    // The boost acts together with the focus bonus: the same skill goes from 5 to 15 once the
    // status is updated.
    u->m_IsSkillBoost = true;
    u->UpdateCurrentStatus();
    EXPECT_EQ(u->GetSkillInfo(2)->GetSkillLevelBonus(), 15);
}

TEST_F(BattleUnitTest, TargetExpandWidensAndAllMonsterStays) {
    auto u = MakeUnit({.skills = {1}});
    u->InflictBuff(eBuffType::TargetExpand, 3, 50, 0, 0);
    u->UpdateCurrentStatus();
    EXPECT_EQ(u->GetSkillInfo(0)->m_FirstEffectTargetType(), eActiveSkillTarget::AllEnemy);
    // The 50 is a percentage of the skill's cost: 20 x 1.5 = 30.
    EXPECT_EQ(u->GetSkillInfo(0)->m_Cost(), 30) << "the expand buff's parameter adds to the cost";
    // AllMonster has no wider or narrower form, so both conversions must hand it back unchanged.
    EXPECT_EQ(BattleSkillInfo::GetExpandedTargetType(eActiveSkillTarget::AllMonster),
              eActiveSkillTarget::AllMonster);
    EXPECT_EQ(BattleSkillInfo::GetFocusedTargetType(eActiveSkillTarget::AllMonster),
              eActiveSkillTarget::AllMonster);
}

TEST_F(BattleUnitTest, PersonalityTurnsTemporaryAtThirtyPercentIncluded) {
    auto u = MakeUnit({.personality = 1});
    EXPECT_EQ(u->m_CurrentStatus.m_PersonalityID, 1);
    // 100 - 69 leaves 31, just above the limit; one more point reaches 30 and switches. AddHP does
    // the check itself, with no UpdateCurrentStatus in between.
    u->AddHP(-69);
    EXPECT_EQ(u->m_CurrentStatus.m_PersonalityID, 1);
    u->AddHP(-1);
    EXPECT_EQ(u->m_CurrentStatus.m_PersonalityID, 2);
    auto copy = u->Copy();
    // The copy goes from 30 to 80 HP and returns to personality 1. If it still shared the HP watch
    // of its source, the change would show up on the wrong unit.
    copy->AddHP(50);
    EXPECT_EQ(copy->m_CurrentStatus.m_PersonalityID, 1) << "a copy watches its own HP";
    EXPECT_EQ(u->m_CurrentStatus.m_PersonalityID, 2);
}

TEST_F(BattleUnitTest, CopyOwnsFreshSkillsAndBuffs) {
    auto u = MakeUnit({.skills = {1, 3}, .passives = {50}});
    u->InflictBuff(eBuffType::AtkUp, 2, 10, 0, 0);
    auto c = u->Copy();
    // Skill and passive records are compared by address: a shared record would let changes to a
    // computed copy leak into the real unit. The buffs are checked by erasing one in the copy.
    EXPECT_NE(c->GetSkillInfo(0), u->GetSkillInfo(0));
    EXPECT_NE(c->GetPassiveSkillData(0), u->GetPassiveSkillData(0));
    c->EraseBuff(eBuffType::AtkUp);
    EXPECT_TRUE(u->CheckBuff(eBuffType::AtkUp));
    EXPECT_EQ(c->CalcSkillNum(), 2);
}

// The turn end makes each computed unit what a copy of it would be, in place.
TEST_F(BattleUnitTest, ACopyInPlaceIsWhatACopyWouldBe) {
    auto u = MakeUnit({.skills = {1, 3}, .passives = {50}});
    u->InflictBuff(eBuffType::AtkUp, 2, 10, 0, 0);
    // Set so that the test can see the handler being dropped, since a copy carries no HP listener.
    u->onChangeHP = [] {};
    u->GetPassiveSkillData(0)->enabled = true;
    u->UpdateCurrentStatus();
    auto* s = u->GetSkillInfo(1);
    // The level bonus, cost rate, target expansion and switched skill id give the record state of
    // its own. Without it, both ways of copying would match even if one of them forgot to treat
    // these fields.
    s->SetSkillLevelBonus(4);
    s->SetCostRate(0.5f);
    s->SetTargetExpand(true);
    s->ChangeSkill(1);
    ASSERT_EQ(s->m_CurrentSkillID(), 1);
    auto* passive = u->GetPassiveSkillData(0);

    // The copy has to be taken first. It is the expected result, and CopyTo changes the unit it
    // would be taken from.
    auto c = u->Copy();
    // Source and target are the same object, so CopyTo must not clear a field it still has to
    // read.
    u->CopyTo(*u);
    // The addresses stay the same, so pointers to skills and passives obtained before the turn end
    // remain usable.
    EXPECT_EQ(u->GetSkillInfo(1), s) << "the unit keeps its records";
    EXPECT_EQ(u->GetPassiveSkillData(0), passive);
    EXPECT_FALSE(u->onChangeHP);
    EXPECT_EQ(u->GetPassiveSkillData(0)->enabled, c->GetPassiveSkillData(0)->enabled);
    for (int i = 0; i < 2; ++i) {
        const auto* a = u->GetSkillInfo(i);
        const auto* b = c->GetSkillInfo(i);
        EXPECT_EQ(a->m_CurrentSkillID(), b->m_CurrentSkillID()) << i;
        EXPECT_EQ(a->GetSkillLevelBonus(), b->GetSkillLevelBonus()) << i;
        EXPECT_EQ(a->GetCostRate(), b->GetCostRate()) << i;
        EXPECT_EQ(a->IsTargetExpand(), b->IsTargetExpand()) << i;
    }
    // Both are recalculated and compared again, because a value left over in the reused records
    // could first show in what is derived from them: attack, skill level, cost and effect
    // parameters.
    u->UpdateCurrentStatus();
    c->UpdateCurrentStatus();
    EXPECT_EQ(u->m_CurrentStatus.m_Atk, c->m_CurrentStatus.m_Atk);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(u->GetSkillInfo(i)->m_SkillLevel(), c->GetSkillInfo(i)->m_SkillLevel()) << i;
        EXPECT_EQ(u->GetSkillInfo(i)->m_Cost(), c->GetSkillInfo(i)->m_Cost()) << i;
        EXPECT_EQ(u->GetSkillInfo(i)->GetParam(0, 10), c->GetSkillInfo(i)->GetParam(0, 10)) << i;
    }
}

// Skill 10 grows by addition, skill 11 by percentage, and skill 12 can turn into skill 10. The two
// growth rules differ in growth type, so each skill picks up its own.
class BattleSkillTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = M.Skill(10, eActiveSkillActionType::Attack, 10);
        s.growthParam = 5;
        s.spdRate = 120;
        M.Effect(10, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(55));
        M.Growth(eActiveSkillGrowthType::AttackPower, eActiveSkillEffectType::Damage, 10,
                 eActiveSkillGrowthCalcMethod::Addition);
        auto& m = M.Skill(11, eActiveSkillActionType::Attack, 10);
        m.growthParam = 10;
        m.growthType = eActiveSkillGrowthType::Critical;
        M.Effect(11, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(55));
        M.Growth(eActiveSkillGrowthType::Critical, eActiveSkillEffectType::Damage, 10,
                 eActiveSkillGrowthCalcMethod::Multiplication);
        M.Skill(12, eActiveSkillActionType::Attack, 4);
        // The first parameter is the chance in percent, the second the id of the skill to switch
        // to. This must stay the last effect added, because the random skill test reaches it
        // through the back of the list.
        M.Effect(12, eActiveSkillEffectType::RandomSkill, eActiveSkillTarget::Enemy, {0, 10});
        M.Install();
    }
    Masters M;
};

TEST_F(BattleSkillTest, GrowthFollowsTheLevel) {
    auto s = BattleSkillInfo::Create(10, 1);
    s->UpdateCurrentParam();
    EXPECT_EQ(s->GetParam(0, eActiveSkillEffectParam_Damage::Power), 55);
    EXPECT_FLOAT_EQ(s->m_SpeedRate(), 1.2f);
    s = BattleSkillInfo::Create(10, 3);
    // The bonus counts as levels: 3 + 2 = 5 is four steps above level 1, and 4 x 5 adds 20 to the
    // power of 55.
    s->SetSkillLevelBonus(2);
    s->UpdateCurrentParam();
    EXPECT_EQ(s->GetParam(0, eActiveSkillEffectParam_Damage::Power), 55 + 20);
    // 3 - 5 would be below the first level, so the effective level stops at 1.
    s->SetSkillLevelBonus(-5);
    EXPECT_EQ(s->m_SkillLevel(), 1);
    auto m = BattleSkillInfo::Create(11, 3);
    m->UpdateCurrentParam();
    EXPECT_EQ(m->GetParam(0, eActiveSkillEffectParam_Damage::Power), 55 + 11) << "round(20 x 55 / 100)";
    // An unknown id gives a null pointer, so callers have to check before using the result.
    EXPECT_EQ(BattleSkillInfo::Create(999, 1), nullptr);
}

// Skills share the masters gathered for their id, but never past a change of the master lists.
TEST_F(BattleSkillTest, ASkillIsMadeOfTheMastersStoredNow) {
    // This first creation gathers the masters for id 10 while there is one effect, so the next one
    // would show an outdated set if it were reused.
    EXPECT_EQ(BattleSkillInfo::Create(10, 1)->GetEffectNum(), 1);
    // An effect added to the stored list.
    M.Effect(10, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(70));
    auto s = BattleSkillInfo::Create(10, 1);
    ASSERT_EQ(s->GetEffectNum(), 2);
    EXPECT_EQ(s->GetParam(1, eActiveSkillEffectParam_Damage::Power), 70);
    // Other lists of the same sizes stored in their place.
    Masters other;
    other.Skill(10, eActiveSkillActionType::Attack, 10);
    other.Effect(10, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(30));
    other.Effect(10, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(31));
    // Skills 11 and 12 are there to bring the lists to the same sizes as those of M: three skills
    // and four effects. A check that compares sizes alone would miss the exchange.
    other.Skill(11);
    other.Effect(11, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(1));
    other.Skill(12);
    other.Effect(12, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(1));
    other.growth = M.growth;
    other.Install();
    s = BattleSkillInfo::Create(10, 1);
    ASSERT_EQ(s->GetEffectNum(), 2);
    EXPECT_EQ(s->GetParam(0, eActiveSkillEffectParam_Damage::Power), 30);
    EXPECT_EQ(s->MasterInfo().apCost, 10);
    // Going back to the first lists must be noticed as well: the power is 55 again and not the 30
    // gathered a moment ago.
    M.Install();
    EXPECT_EQ(BattleSkillInfo::Create(10, 1)->GetParam(0, eActiveSkillEffectParam_Damage::Power), 55);
}

TEST_F(BattleSkillTest, ARandomSkillSwitchesByItsDrawAndBack) {
    auto& e = *M.effects->back();
    for (int accuracy : {0, 100}) {
        e.effectParamList[0] = accuracy;
        M.Install();
        auto s = BattleSkillInfo::Create(12, 1);
        // The draw is fixed at 0, the lowest there is. A chance of 0 must still fail on it, so the
        // comparison is strict, while 100 succeeds.
        Script({Pct(0)});
        s->ActionStart();
        EXPECT_EQ(s->m_CurrentSkillID(), accuracy == 0 ? 12 : 10);
        // The end of the action restores skill 12 whether or not the draw had switched it.
        s->ActionEnd();
        EXPECT_EQ(s->m_CurrentSkillID(), 12);
    }
}

TEST(BattleActionInfoTest, RecordsAndTheirLogLine) {
    // Created with a single index, the record uses it for both owner and target, and the values
    // not set stay 0.
    auto a = BattleActionInfo::Create(BattleActionInfo::eType::ChangeAP, 3);
    a.m_ActionValue0 = -5;
    EXPECT_EQ(a.m_OwnerMonsterIdx, 3);
    EXPECT_EQ(a.m_TargetMonsterIdx, 3);
    EXPECT_EQ(a.m_ActionValue1 + a.m_ActionValue2 + a.m_ActionValue5, 0);
    auto b = BattleActionInfo::CreateBuff(1, 6, 77, eBuffType::Sleep, 2, 50, 0, 0);
    // The line depends on the type: a buff shows its name and v1, while the 77 and the 50 passed
    // in are left out.
    EXPECT_EQ(b.ToString(), "type: Buff, own: 1, tgt: 6, buff: Sleep, v1: 2");
    EXPECT_EQ(a.ToString(), "type: ChangeAP, own: 3, tgt: 3, v0: -5, v1: 0");
    b.Clear();
    EXPECT_EQ(b, BattleActionInfo());
    // An empty record holds -1 because 0 is a real slot in the unit table.
    EXPECT_EQ(b.m_OwnerMonsterIdx, -1);
}

class PassiveSkillDataTest : public ::testing::Test {
protected:
    Masters M;
};

TEST_F(PassiveSkillDataTest, ParametersGrowWithTheLevel) {
    M.Passive(1, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self);
    M.PassiveEffect(1, 0, 10, 10, -10, 2);
    auto g = std::make_shared<PassiveSkillGrowthMasterInfo>();
    g->situationType = ePassiveSkillSituationType::MonsterAction;
    g->effectType = 0;
    g->effectParam = 0;
    M.passiveGrowth->push_back(g);
    // Copies the record and not the pointer; otherwise setting the parameter index below would
    // also change the entry already in the list.
    auto g2 = std::make_shared<PassiveSkillGrowthMasterInfo>(*g);
    g2->effectParam = 1;
    g2->calcMethod = ePassiveSkillGrowthCalcMethod::Multiplication;
    M.passiveGrowth->push_back(g2);
    auto g3 = std::make_shared<PassiveSkillGrowthMasterInfo>(*g2);
    g3->effectParam = 2;
    M.passiveGrowth->push_back(g3);
    M.Install();
    auto p1 = MonsterLogic::CreatePassiveSkillData(1, 1);
    EXPECT_EQ(p1->effectDataList()[0]->effectParamList(), (std::vector<int>{10, 10, -10}));
    auto p5 = MonsterLogic::CreatePassiveSkillData(1, 5);
    // Level 5 is four steps of 2, so 8. The first parameter adds it, 10 + 8 = 18; the others take
    // it as 8%, and 10.8 and -10.8 round to 11 and -11.
    EXPECT_EQ(p5->effectDataList()[0]->effectParamList(), (std::vector<int>{18, 11, -11}));
}

TEST_F(PassiveSkillDataTest, ConditionTests) {
    M.Passive(1, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
              static_cast<int>(eMonsterActionPassiveSkillCondition::CurrentHPRate), 25, 1);
    M.Passive(2, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self, 7, 8);
    M.Passive(3, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self, 9);
    M.Passive(4, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
              static_cast<int>(eMonsterActionPassiveSkillCondition::ActionOrder), 1);
    M.Passive(5, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
              static_cast<int>(eMonsterActionPassiveSkillCondition::TargetBuff),
              static_cast<int>(eBuffType::Poison), 0);
    M.Install();
    auto p = MonsterLogic::CreatePassiveSkillData(1, 1);
    EXPECT_TRUE(p->IsCurrentHPRateSatisfyCondition(0.2499f));
    p = MonsterLogic::CreatePassiveSkillData(2, 1);
    EXPECT_TRUE(p->IsMonsterCategorySatisfyCondition(eMonsterCategory::Dragon));
    // A category condition is met by an empty list too, so having no categories to compare does
    // not block the passive.
    EXPECT_TRUE(p->IsMonsterCategoryListSatisfyCondition({}));
    auto odd = MonsterLogic::CreatePassiveSkillData(3, 1);
    odd->enabled = true;
    odd->EnableWithMonsterActionInfo({});
    EXPECT_TRUE(odd->enabled) << "a condition outside its enumeration keeps the flag";
    auto last = MonsterLogic::CreatePassiveSkillData(4, 1);
    // The last to act is the one whose index equals the count minus one: 4 of 5. By the same rule,
    // -1 fails with five units but passes with none.
    EXPECT_TRUE(last->IsActionOrderSatisfyCondition(4, 5));
    EXPECT_FALSE(last->IsActionOrderSatisfyCondition(-1, 5));
    EXPECT_TRUE(last->IsActionOrderSatisfyCondition(-1, 0));
    auto buff = MonsterLogic::CreatePassiveSkillData(5, 1);
    // The second parameter 0 asks for the buff to be absent, so a target without Poison satisfies
    // it.
    EXPECT_TRUE(buff->IsTargetBuffSatisfyCondition([](eBuffType) { return false; }));
    PassiveSkillData::BattleWinInfo win{[] { return eQuestMotifID::Grass; }};
    buff->EnableWithBattleWinInfo(win);
    EXPECT_FALSE(buff->enabled) << "another situation disables";

    // The rate test with c1 = 2 asks for equality.
    auto eq = std::make_shared<PassiveSkillMasterInfo>(*M.passives->front());
    // Changes a copy, so the installed master of passive 1 keeps its own comparison.
    eq->conditionParam_1 = 2;
    PassiveSkillData equal(eq, {}, 1);
    EXPECT_FALSE(equal.IsCurrentHPRateSatisfyCondition(0.2499f));
}

TEST_F(PassiveSkillDataTest, EffectConditionsByRoleRangeAndBuffGroup) {
    using Role = eMonsterActionPassiveSkillRoleType;
    EXPECT_TRUE(PassiveSkillEffectData::IsRoleTypeConditionSatisfied(Role::SkillTarget, 2));
    EXPECT_FALSE(PassiveSkillEffectData::IsRoleTypeConditionSatisfied(Role::SkillTarget, 0));
    EXPECT_TRUE(PassiveSkillEffectData::IsSkillRangeTypeConditionSatisfied(eActiveSkillRangeType::Long, 2));
    M.Install();
    EXPECT_TRUE(PassiveSkillEffectData::IsBuffTypeConditionSatisfied(eBuffType::Poison,
                                                                     static_cast<int>(eBuffType::BadAll)));
    EXPECT_FALSE(PassiveSkillEffectData::IsBuffTypeConditionSatisfied(eBuffType::Poison,
                                                                      static_cast<int>(eBuffType::GoodAll)));
    // Dead belongs to neither the good nor the bad group, so only the group of everything covers
    // it.
    EXPECT_FALSE(PassiveSkillEffectData::IsBuffTypeConditionSatisfied(eBuffType::Dead,
                                                                      static_cast<int>(eBuffType::BadAll)));
    EXPECT_TRUE(PassiveSkillEffectData::IsBuffTypeConditionSatisfied(eBuffType::Dead,
                                                                     static_cast<int>(eBuffType::All)));
}

TEST(BattleMgrInfoTest, MissionCounters) {
    BattleMgrInfo info;
    // A hit for 0 does not end the no-damage state. Nor do the hits on 6 and 7 below, since those
    // slots belong to the enemy side.
    info.OnDamage(0, 0);
    EXPECT_TRUE(info.m_IsNoDamage);
    info.OnDamage(6, 40);
    info.OnDamage(7, 2);
    info.OnTurnEnd();
    // Damage is summed over the turn, 40 + 2, and compared as a total at the turn end, not hit by
    // hit.
    EXPECT_EQ(info.m_MissionData.maxDamage, 42);
    // Records are kept per skill count in order of first appearance: three calls with 2 share one
    // record, 1 opens a second, and 0 opens none.
    for (int i = 0; i < 3; ++i) info.OnFriendPassiveSkill(2);
    info.OnFriendPassiveSkill(1);
    info.OnFriendPassiveSkill(0);
    ASSERT_EQ(info.m_MissionData.passiveSkillActionRecordList.size(), 2u);
    EXPECT_EQ(info.m_MissionData.passiveSkillActionRecordList[0].skillCount, 2);
    EXPECT_EQ(info.m_MissionData.passiveSkillActionRecordList[0].actionCount, 3);
    EXPECT_EQ(info.m_MissionData.passiveSkillActionRecordList[1].skillCount, 1);
    info.OnBattleEnd(true);
    EXPECT_EQ(info.m_MissionData.battleCount, 1);
    EXPECT_EQ(info.m_MissionData.noDamageBattleCount, 1);
}

TEST_F(BattleUnitTest, UnitTableLookups) {
    BattleMonsterInfoList t;
    t.Set(5, MakeUnit({.type = eEnemyType::Normal}));
    t.Set(6, MakeUnit({.type = eEnemyType::Normal}));
    t.Set(8, MakeUnit({.type = eEnemyType::Normal}));
    // Slot 6 holds a fallen unit and slot 7 none at all. GetEnemyNum still counts the fallen one;
    // the target lookups skip it.
    t[6]->m_CurrentStatus.m_HP = 0;
    int idx = -1;
    EXPECT_EQ(t.GetTargetEnemyNum(idx), 2);
    // The index passed out is that of the last living enemy, not the first.
    EXPECT_EQ(idx, 8);
    EXPECT_EQ(t.GetFirstTargetEnemy(), 5);
    EXPECT_EQ(t.GetEnemyNum(), 3);
    t[5]->m_CurrentStatus.m_HP = 0;
    t[8]->m_CurrentStatus.m_HP = 0;
    EXPECT_EQ(t.GetTargetEnemyNum(idx), 0);
    // With no target left the index still becomes 5, a slot that holds a fallen unit. The count
    // has to be checked before the index is used, whereas the lookups below answer with -1.
    EXPECT_EQ(idx, 5);
    EXPECT_EQ(t.GetFirstTargetEnemy(), -1);
    EXPECT_EQ(t.GetRandomTargetOther(0), -1);
}

TEST_F(BattleUnitTest, AFallenSupportersActionPassiveStopsApplying) {
    M.Passive(60, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::AllMember);
    M.Passive(61, ePassiveSkillSituationType::BattleStart, ePassiveSkillTargetType::AllMember);
    M.Install();
    BattleMonsterInfoList t;
    t.Set(0, MakeUnit({}));
    t.Set(4, MakeUnit({.passives = {60, 61}}));
    // Unit 0 has no passives of its own; both come from the holder in slot 4 through the AllMember
    // target.
    EXPECT_EQ(t.GetPassiveSkillDataList(0).size(), 2u);
    t[4]->m_CurrentStatus.m_HP = 0;
    // Once the holder has fallen, the MonsterAction passive drops out of the list and the
    // BattleStart one remains.
    auto list = t.GetPassiveSkillDataList(0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->passiveSkillID(), 61);
    // An empty slot receives nothing, even though a passive for the whole party is still in force.
    EXPECT_TRUE(t.GetPassiveSkillDataList(3).empty());
}

}  // namespace
