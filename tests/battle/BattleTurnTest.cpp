// Turn resolution, the damage, heal and buff rules and the enemy AI, with the numbers the rules
// are specified by. Draws are scripted: each value stands for one draw in order.
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRules.h"
#include "battle/scene/BattleMgr.h"

using namespace battletest;
using T = BattleActionInfo::eType;

namespace {

// Tests the battle rules at two levels: single effects called directly, and whole turns resolved
// from commands. SetUp installs the skills numbered here together with passives and enemy
// personalities. Calc puts units into the calculation table for direct calls, while Shown, Command
// and Resolve prepare and run a turn. Both ways leave their outcome in m_ActionResultList, which
// Types, Count and First read. Since draws are scripted, a test also fixes how many draws a rule
// takes and in what order, and a rule that draws once more or less shifts all later values.
enum SkillID {
    kHit = 1,        // Damage, Enemy, cost 4, atk 100 % vs def 100 %, power 100, accuracy 100
    kBlindable = 2,  // as kHit with accuracy 90
    kHPDepend = 3,   // HPDependedDamage, TargetRate 10
    kHeal0 = 4,      // HPHeal power 0
    kHealWis = 5,    // HPHeal power 100, Wis / 50
    kAPHeal = 6,     // APHeal accuracy 50
    kBuffSpd = 7,    // Buff SpdUp, accuracy 100, 3 turns
    kDuelBuff = 8,   // Buff with Atk vs Def duel factor
    kEraseGood = 9,  // BuffErase GoodAll
    kTwoHits = 10,   // Damage twice (attackCount 2)
    kRandom = 12,    // RandomSkill to kCostly, accuracy 100, cost 4
    kCostly = 13,    // cost 40
    kSupport = 14,   // Support: Buff AtkUp on a member
    kShare = 15,     // cost 5
    kAbsorb = 16,    // HPAbsorb on self
    kTransfix = 17,  // as kHit, pierces barriers
};

class BattleTurnTest : public ::testing::Test {
protected:
    // The battle info and the random script outlive a test, so both are reset before the masters
    // are built. Install comes last, once all skills, passives and personalities are in place.
    void SetUp() override {
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        engine::Random::ClearScript();
        M.Skill(kHit, eActiveSkillActionType::Attack, 4);
        M.Effect(kHit, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        M.Skill(kBlindable, eActiveSkillActionType::Attack, 4);
        M.Effect(kBlindable, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy,
                 DamageParams(100, 90));
        M.Skill(kHPDepend, eActiveSkillActionType::Attack, 4);
        M.Effect(kHPDepend, eActiveSkillEffectType::HPDependedDamage, eActiveSkillTarget::Enemy,
                 {0, 0, 10, 100});
        M.Skill(kHeal0, eActiveSkillActionType::Heal, 4);
        M.Effect(kHeal0, eActiveSkillEffectType::HPHeal, eActiveSkillTarget::Member, HealParams(0));
        M.Skill(kHealWis, eActiveSkillActionType::Heal, 4);
        M.Effect(kHealWis, eActiveSkillEffectType::HPHeal, eActiveSkillTarget::Member,
                 HealParams(100, 100, 0, 0, 3, 50));
        M.Skill(kAPHeal, eActiveSkillActionType::Heal, 0);
        M.Effect(kAPHeal, eActiveSkillEffectType::APHeal, eActiveSkillTarget::Member, HealParams(10, 50));
        M.Skill(kBuffSpd, eActiveSkillActionType::Support, 0);
        M.Effect(kBuffSpd, eActiveSkillEffectType::Buff, eActiveSkillTarget::Member,
                 BuffParams(eBuffType::SpdUp, 100, 3, 10));
        M.Skill(kDuelBuff, eActiveSkillActionType::Support, 0);
        auto duel = BuffParams(eBuffType::AtkDown, 100, 3, 10);
        // These entries set attack against defence. With equal terms the accuracy of 100 drops to
        // 99, which the duel test checks on both sides of the limit.
        duel[5] = 0, duel[6] = 100, duel[7] = 1, duel[8] = 100;
        M.Effect(kDuelBuff, eActiveSkillEffectType::Buff, eActiveSkillTarget::Enemy, duel);
        M.Skill(kEraseGood, eActiveSkillActionType::Support, 0);
        M.Effect(kEraseGood, eActiveSkillEffectType::BuffErase, eActiveSkillTarget::Enemy,
                 {static_cast<int>(eBuffType::GoodAll), 100, 5, 0, 5, 0});
        M.Skill(kTwoHits, eActiveSkillActionType::Attack, 4).attackCount = 2;
        M.Effect(kTwoHits, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        M.Skill(kRandom, eActiveSkillActionType::Attack, 4);
        // The switch leads from a cost of 4 to one of 40, so a unit can be short of AP for either
        // skill.
        M.Effect(kRandom, eActiveSkillEffectType::RandomSkill, eActiveSkillTarget::Enemy, {100, kCostly});
        M.Skill(kCostly, eActiveSkillActionType::Attack, 40);
        M.Effect(kCostly, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        M.Skill(kSupport, eActiveSkillActionType::Support, 4);
        M.Effect(kSupport, eActiveSkillEffectType::Buff, eActiveSkillTarget::Member,
                 BuffParams(eBuffType::AtkUp, 100, 3, 10));
        M.Skill(kShare, eActiveSkillActionType::Attack, 5);
        M.Effect(kShare, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        M.Skill(kAbsorb, eActiveSkillActionType::Attack, 0);
        M.Effect(kAbsorb, eActiveSkillEffectType::HPAbsorb, eActiveSkillTarget::Self, {50});
        M.Skill(kTransfix, eActiveSkillActionType::Attack, 4).transfix = true;
        M.Effect(kTransfix, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        // Passives: 20: +20 accuracy as user; 21: +50 % buff turns; 22: -10 buff turns; 23: +10 damage.
        using PE = eMonsterActionPassiveSkillEffectType;
        // None of these carries a condition value. Tests that call an effect directly set the
        // enabled flag themselves.
        for (int id : {20, 21, 22, 23})
            M.Passive(id, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self);
        M.PassiveEffect(20, static_cast<int>(PE::AttackAccuracyBonus), 0, 20, 2);
        M.PassiveEffect(21, static_cast<int>(PE::BuffTurnMultiplyBonus), 0, 50, 35);
        M.PassiveEffect(22, static_cast<int>(PE::BuffTurnAddBonus), 0, -10, 35);
        M.PassiveEffect(23, static_cast<int>(PE::DamageBonus), 0, 10, 2);
        auto& attacker = M.Personality(1);
        attacker.attackActionRate = 100;
        attacker.skillSelectAI = eMonsterSkillSelectAI::APCostLessThan100Percent;
        attacker.attackTargetSelectAI = eMonsterAttackTargetSelectAI::LowestHP;
        // All action weights stay 0 here, the case in which the AI has nothing to draw from and
        // settles on Support.
        auto& idle = M.Personality(2);
        idle.skillSelectAI = eMonsterSkillSelectAI::APCostLessThan100Percent;
        idle.playerSupportTargetSelectAI = eMonsterSupportTargetSelectAI::Random;
        auto& reckless = M.Personality(3);
        reckless.attackActionRate = 100;
        reckless.skillSelectAI = eMonsterSkillSelectAI::Unconditional;
        reckless.attackTargetSelectAI = eMonsterAttackTargetSelectAI::Random;
        // Healing outweighs attacking by 100 to 1, and attacking is what remains when nobody on
        // its side is hurt.
        auto& healer = M.Personality(4);
        healer.healActionRate = 100;
        healer.attackActionRate = 1;
        healer.skillSelectAI = eMonsterSkillSelectAI::APCostLessThan100Percent;
        healer.attackTargetSelectAI = eMonsterAttackTargetSelectAI::Random;
        M.Install();
    }
    void TearDown() override { engine::Random::ClearScript(); }

    // Units straight into the calculation table, for the effect rules.
    BattleMonsterInfo* Calc(int slot, UnitSpec spec) {
        // Slots from 5 up are the enemy side. A spec that leaves the type at Player becomes Normal
        // there, while an explicit type such as RaidBoss is kept.
        if (slot >= 5 && spec.type == eEnemyType::Player) spec.type = eEnemyType::Normal;
        m.m_CalcMonsterInfoBuf.Set(slot, MakeUnit(spec));
        // The table owns the unit. The pointer stops standing for the slot once the slot is set
        // again.
        return m.m_CalcMonsterInfoBuf[slot];
    }
    // Units into the shown table, for whole turns.
    BattleMonsterInfo* Shown(int slot, UnitSpec spec) {
        // Resolve works on the calculation table, so a unit set here keeps its state through a
        // turn, and results are read from m_CalcMonsterInfoBuf.
        if (slot >= 5 && spec.type == eEnemyType::Player) spec.type = eEnemyType::Normal;
        m.m_MonsterInfoBuf.Set(slot, MakeUnit(spec));
        return m.m_MonsterInfoBuf[slot];
    }
    // Enemy commands go into the request buffers and player commands into the selected ones. A
    // skill and target of -1 mean that the slot has no action of its own.
    void Command(int slot, int skill, int target) {
        if (slot >= 5) {
            m.m_RequestSkillIdxBuf[static_cast<size_t>(slot)] = skill;
            m.m_RequestTargetIdxBuf[static_cast<size_t>(slot)] = target;
        } else {
            m.m_SelectedSkillIdxBuf[static_cast<size_t>(slot)] = skill;
            m.m_SelectedTargetIdxBuf[static_cast<size_t>(slot)] = target;
        }
    }
    std::vector<T> Types() const {
        std::vector<T> out;
        for (const auto& a : m.m_ActionResultList) out.push_back(a.m_ActionType);
        return out;
    }
    // The default owner of -1 counts the records of all owners.
    int Count(T type, int owner = -1) const {
        int n = 0;
        for (const auto& a : m.m_ActionResultList)
            if (a.m_ActionType == type && (owner < 0 || a.m_OwnerMonsterIdx == owner)) ++n;
        return n;
    }
    // Points into the result list, so read it before the list is cleared or refilled. It is null
    // when no record has the type.
    const BattleActionInfo* First(T type) const {
        for (const auto& a : m.m_ActionResultList)
            if (a.m_ActionType == type) return &a;
        return nullptr;
    }
    // Starts from an empty list and action index, so a test can resolve twice. Without the
    // clearing, First would still find the records of the earlier turn.
    void Resolve() {
        m.m_CalcActionIndex = 0;
        m.m_ActionResultList.clear();
        m.CalcAction_ClearPassiveSkillEffectRecord();
        m.CalcActionResult();
    }

    Masters M;
    BattleRules m;
};

TEST_F(BattleTurnTest, StandardAttackValueByLevel) {
    // The explicit std::pair on the first entry fixes the element type; the bare braces after it
    // could not be deduced alone.
    for (auto [level, want] : {std::pair{1, 25}, {2, 26}, {10, 34}, {20, 48}, {50, 134}, {99, 721}})
        EXPECT_EQ(BattleRules::CalcStandardAttackValue(level), want) << level;
}

// The base is 50 x 25 / 50 = 25. A first draw of 0 lowers it to 22 and a draw of 1 raises it to
// 27; the second draw is the critical one, and 99 fails it.
TEST_F(BattleTurnTest, DamageValueAndItsSpread) {
    auto* a = Calc(0, {.atk = 50, .skills = {kHit}});
    auto* t = Calc(5, {.def = 50});
    auto* skill = a->GetSkillInfo(0);
    for (auto [spread, want] : {std::pair{0.0f, 22}, {1.0f, 27}}) {
        Script({spread, Pct(99)});
        float d = 0;
        BattleRules::eChangeHPAdditionalInfo info;
        // Starts as true so that the check below proves the method clears it on a normal hit.
        bool crit = true;
        m.CalcAction_CalcSkillEffectDamage(0, 5, a, skill, 0, 100.0f, t, d, info, crit);
        EXPECT_EQ(static_cast<int>(d), want);
        EXPECT_FALSE(crit);
    }
    // No defence: w is 0.01.
    auto* bare = Calc(6, {.def = 0});
    // A spread draw of 0.5 is the middle and leaves the base unchanged.
    Script({0.5f, Pct(99)});
    float d = 0;
    BattleRules::eChangeHPAdditionalInfo info;
    bool crit;
    m.CalcAction_CalcSkillEffectDamage(0, 6, a, skill, 0, 100.0f, bare, d, info, crit);
    // The value is 125000, where single precision needs some tolerance.
    EXPECT_NEAR(d, 50.0f * 25.0f / 0.01f, 2.0f);
}

// 1 x 25 / 500 is far below 1, so the damage is raised to 1 before the barrier is applied. The
// full barrier then takes it to 0, yet the attack still counts as a hit and returns true.
TEST_F(BattleTurnTest, SpreadFloorAndFullBarrierGiveAZeroHit) {
    auto* a = Calc(0, {.atk = 1, .skills = {kHit, kTransfix}});
    auto* t = Calc(5, {.def = 500});
    t->InflictBuff(eBuffType::Barrier, 3, 100, static_cast<int>(eActiveSkillRangeType::All), 0);
    // Two draws are enough, spread and critical: a skill with accuracy 100 takes no accuracy draw
    // here.
    Script({0.0f, Pct(99)});
    EXPECT_TRUE(m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(0), 0));
    const auto* attack = First(T::Attack);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->m_ActionValue0, 0);
    EXPECT_EQ(First(T::ChangeHP)->m_ActionValue2,
              static_cast<int>(BattleRules::eChangeHPAdditionalInfo::Barrier));
    // First returns the earliest match, so the records of the blocked hit have to go.
    m.m_ActionResultList.clear();
    Script({0.0f, Pct(99)});
    m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(1), 0);
    EXPECT_EQ(First(T::Attack)->m_ActionValue0, 1) << "a transfixing skill passes the barrier";
    EXPECT_EQ(First(T::ChangeHP)->m_ActionValue2,
              static_cast<int>(BattleRules::eChangeHPAdditionalInfo::BarrierBroke));
    // Passing the barrier is recorded as a break and counted for the mission, but the buff itself
    // stays on the target.
    EXPECT_TRUE(t->CheckBuff(eBuffType::Barrier));
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_MissionData.barrierBreakCount, 1);
}

TEST_F(BattleTurnTest, AccuracyUnderBlindAndAPassive) {
    auto* a = Calc(0, {.skills = {kBlindable}});
    Calc(5, {.hp = 100000});
    a->InflictBuff(eBuffType::Blind, 3, 30, 0, 0);
    // 90 x 0.7 = 63: a draw of 62 hits, 63 misses.
    for (auto [draw, hit] : {std::pair{62, true}, {63, false}}) {
        // Accuracy, spread and critical, in that order. After a miss the last two are left over,
        // and the next Script replaces them.
        Script({Pct(draw), 0.5f, Pct(99)});
        EXPECT_EQ(m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(0), 0), hit) << draw;
    }
    // Passive 20 multiplies the accuracy and does not add to it: 90 + 20 under Blind would be 77,
    // and the draw of 75 would then hit.
    auto* b = Calc(1, {.skills = {kBlindable}, .passives = {20}});
    b->InflictBuff(eBuffType::Blind, 3, 30, 0, 0);
    b->m_PassiveSkillBuf[0]->enabled = true;
    // 90 x 1.2 x 0.7 = 75.6, tested as 75.
    for (auto [draw, hit] : {std::pair{74, true}, {75, false}}) {
        Script({Pct(draw), 0.5f, Pct(99)});
        m.UpdateMonsterActionMonsterPassiveSkill(m.m_CalcMonsterInfoBuf, 1, 5);
        EXPECT_EQ(m.CalcAction_EffectDamageAttack(1, 5, b, b->GetSkillInfo(0), 0), hit) << draw;
    }
}

TEST_F(BattleTurnTest, ASleepingTargetIsAlwaysHitCriticallyAndMayWake) {
    auto* a = Calc(0, {.skills = {kHit}});
    auto* t = Calc(5, {.hp = 10000});
    t->InflictBuff(eBuffType::Sleep, 3, 50, 0, 0);
    Script({0.5f, Pct(99)});  // the spread, then the wake draw (fails)
    EXPECT_TRUE(m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(0), 0));
    // An empty script shows that no critical draw was taken; such a draw would have used up the 99
    // meant for waking.
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    EXPECT_EQ(First(T::Attack)->m_ActionValue1, 1);
    EXPECT_TRUE(t->CheckBuff(eBuffType::Sleep));
    // The buff's value of 50 is the chance to wake, so a draw of 0 wakes the target. The list is
    // not cleared, so the single EraseBuff counted below covers both hits.
    Script({0.5f, Pct(0)});
    m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(0), 0);
    EXPECT_FALSE(t->CheckBuff(eBuffType::Sleep));
    EXPECT_EQ(Count(T::EraseBuff), 1);
}

TEST_F(BattleTurnTest, ElementFactors) {
    struct Case {
        eElement skill, target;
        float want;
    };
    // Fire gains on Air and loses on Water, Dark and Light both gain on each other, and Void is
    // neutral on either side.
    for (const Case& c :
         {Case{eElement::Fire, eElement::Air, 150}, Case{eElement::Fire, eElement::Water, 75},
          Case{eElement::Dark, eElement::Light, 125}, Case{eElement::Light, eElement::Dark, 125},
          Case{eElement::Void, eElement::Fire, 100}, Case{eElement::Water, eElement::Void, 100}}) {
        // The front entry is kHit, the first skill SetUp adds. Install has to run again before the
        // unit is built, so that the unit uses the changed element.
        M.skills->front()->element = c.skill;
        M.Install();
        auto* a = Calc(0, {.skills = {kHit}});
        auto* t = Calc(5, {.element = c.target});
        float d = 100.0f;
        BattleRules::eChangeHPAdditionalInfo info = BattleRules::eChangeHPAdditionalInfo::None;
        m.CalcAction_CalcSkillEffectDamageBonus(0, 5, a->GetSkillInfo(0), 100.0f, t, d, info);
        EXPECT_FLOAT_EQ(d, c.want) << static_cast<int>(c.skill) << " on " << static_cast<int>(c.target);
    }
}

// An amount below 1 becomes 1: 50 x 0.01 is 0.5. Against a raid boss both results fit a share of
// 0.067: 10000 x 0.01 x 0.067 is 6.7, cut to 6, and 1000000 x 10 % x 0.067 is 6700.
TEST_F(BattleTurnTest, HPRateAmountsAndRaidBossShares) {
    EXPECT_FLOAT_EQ(BattleRules::CalcAction_CalcHPDependedDamage(MakeUnit({.hp = 50}).get(), 0.01f, true),
                    1.0f);
    auto boss = MakeUnit({.hp = 10000, .type = eEnemyType::RaidBoss});
    EXPECT_EQ(static_cast<int>(BattleRules::CalcAction_CalcHPDependedDamage(boss.get(), 0.01f, true)), 6);
    auto* a = Calc(0, {.skills = {kHPDepend}});
    Calc(5, {.hp = 1000000, .type = eEnemyType::RaidBoss});
    // One draw is scripted and the result is exact, as damage by HP rate has no spread.
    Script({Pct(0)});
    EXPECT_TRUE(m.CalcAction_EffectHPDependedDamageAttack(0, 5, a, a->GetSkillInfo(0), 0, false));
    EXPECT_EQ(First(T::Attack)->m_ActionValue0, 6700);
    EXPECT_EQ(First(T::ChangeHP)->m_ActionValue0, -6700);
}

// Enemy 5 leads with 100 x 1.5 = 150, then slot 2 with 81. The boosted slots 0 and 1 stay
// together, so slot 1 with speed 60 acts before the unboosted slot 3 with 80. Enemy 6 comes last
// with 1 x 0.5.
TEST_F(BattleTurnTest, TurnOrderKeysAndBoostedBlock) {
    Shown(0, {.spd = 80, .skills = {kHit}});
    Shown(1, {.spd = 60, .skills = {kHit}});
    Shown(2, {.spd = 81, .skills = {kHit}});
    Shown(3, {.spd = 80, .skills = {kHit}});
    Shown(5, {.spd = 100, .skills = {kHit}});
    Shown(6, {.spd = 1, .skills = {kHit}});
    for (int s : {0, 1, 2, 3}) Command(s, 0, 5);
    Command(5, 0, 0);
    Command(6, 0, 0);
    m.m_MonsterInfoBuf[0]->m_IsSkillBoost = true;
    m.m_MonsterInfoBuf[1]->m_IsSkillBoost = true;
    // CalcAction_InitOrder is called directly here, and Command has filled only the request
    // buffers of the enemies.
    m.m_SelectedSkillIdxBuf[5] = m.m_SelectedSkillIdxBuf[6] = 0;
    // Must follow the boost flags above, since the order is worked out on the calculation table.
    m.m_CalcMonsterInfoBuf.Init(m.m_MonsterInfoBuf);
    Script({1.0f, 0.0f});  // enemy speed draws: x1.5 and x0.5
    m.CalcAction_InitOrder();
    // Only the first m_OrderEntryNum places of the buffer belong to this turn.
    std::vector<int> order(m.m_OrderIdxBuf.begin(), m.m_OrderIdxBuf.begin() + m.m_OrderEntryNum);
    EXPECT_EQ(order, (std::vector<int>{5, 2, 0, 1, 3, 6}));
    EXPECT_FLOAT_EQ(m.m_OrderSpeedBuf[2], 80.9f);
    EXPECT_FLOAT_EQ(m.m_OrderSpeedBuf[5], 0.0f);
    BattleRules::MonsterOrderInfo x{3, 100.0f, false}, y{1, 100.0f, false};
    EXPECT_TRUE(BattleRules::MonsterOrderInfoLess(y, x)) << "equal keys go to the lower slot";
}

// For the player 97 x 10 % is cut to 9 before it is doubled, which gives 18 and not 19. The enemy
// has been struck by slot 0 before its own poison falls due, so its 14 shows that the rate is
// taken of the maximum HP.
TEST_F(BattleTurnTest, PoisonHitsPlayersDoubleAndEnemiesByTheDamageRate) {
    Shown(0, {.hp = 97, .spd = 90, .skills = {kHit}});
    Shown(5, {.hp = 97, .spd = 1, .skills = {kHit}});
    m.m_MonsterInfoBuf[0]->InflictBuff(eBuffType::Poison, 3, 10, 0, 0);
    m.m_MonsterInfoBuf[5]->InflictBuff(eBuffType::Poison, 3, 10, 0, 0);
    Command(0, 0, 5);
    Command(5, 0, 0);
    BattleMgr::SetEnemyDamageRate(1.5f);
    Script({0.5f});
    Resolve();
    std::vector<int> poison;
    for (const auto& a : m.m_ActionResultList)
        if (a.m_ActionType == T::ChangeHP &&
            a.m_ActionValue1 == static_cast<int>(BattleRules::eChangeHPType::Poison))
            poison.push_back(a.m_ActionValue0);
    EXPECT_EQ(poison, (std::vector<int>{-18, -14}));
    // Two poison hits were dealt, but the mission counts one of them.
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_MissionData.poisonDamageCount, 1);
}

// The cost of 5 is split over three units as 5 / 3, cut to 1 each. Slots 1 and 2 pay although they
// have no command. If one of them cannot pay its share, the skill is refused and nobody pays.
TEST_F(BattleTurnTest, APCostIsSharedOrRefusedForAll) {
    for (int s : {0, 1, 2}) Shown(s, {.spd = 90 - s, .skills = {kShare}});
    Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
    m.m_MonsterInfoBuf[0]->InflictBuff(eBuffType::APCostDivide, 3, 0, 0, 0);
    Command(0, 0, 5);
    Command(1, -1, -1);
    Command(2, -1, -1);
    Script({0.5f});
    Resolve();
    EXPECT_EQ(Count(T::APConsume), 3);
    EXPECT_EQ(First(T::APConsume)->m_ActionValue0, 1);
    // The first Resolve spent AP in the calculation table only, so slots 0 and 1 start full again
    // and slot 0 still has its buff.
    m.m_MonsterInfoBuf[2]->m_CurrentStatus.m_AP = 0;
    Script({0.5f});
    Resolve();
    const auto types = Types();
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], T::BuffEffect);
    EXPECT_EQ(types[1], T::APShortage);
    EXPECT_EQ(Count(T::APConsume, 0) + Count(T::APConsume, 1) + Count(T::APConsume, 2), 0);
}

TEST_F(BattleTurnTest, SkillBoostPointsFromCostAndPassives) {
    M.skills->front()->apCost = 10;
    M.Install();
    struct Case {
        int points;
        bool passive;
        int want;
    };
    // A cost of 10 is 20 % of the maximum AP of 50, and 20 x 1.25 makes 25 points. 99 + 25 stops
    // at 100, and a full gauge stays at 100.
    for (const Case& c :
         {Case{0, false, 25}, Case{0, true, 27}, Case{99, false, 100}, Case{100, false, 100}}) {
        // Drops the units of the previous case, including their points.
        m.m_MonsterInfoBuf = BattleMonsterInfoList();
        auto* u = Shown(0, {.ap = 50, .spd = 90, .skills = {kHit}, .passives = {23}});
        u->m_SkillBoostPoint = c.points;
        // Leaves a null entry in the passive buffer, which the rules have to skip.
        if (!c.passive) u->m_PassiveSkillBuf[0].reset();
        Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
        Command(0, 0, 5);
        Command(5, -1, -1);
        // Enemy speed, then spread and critical of the attack.
        Script({0.5f, 0.5f, Pct(99)});
        Resolve();
        EXPECT_EQ(m.m_CalcMonsterInfoBuf[0]->m_SkillBoostPoint, c.want) << c.points << " " << c.passive;
        // The record carries the new total, not the gain.
        EXPECT_EQ(First(T::ChangeSkillBoostPoint)->m_ActionValue0, c.want);
    }
}

// The enabled flags are set by hand so that one turn passive works at a time. A buff takes its
// accuracy draw even at 100, which is why each call has a scripted value.
TEST_F(BattleTurnTest, BuffTurnsByPassivesAndTheDuelFactor) {
    auto* a = Calc(0, {.skills = {kBuffSpd, kDuelBuff}, .passives = {21, 22}});
    Calc(1, {});
    auto* e = Calc(5, {.atk = 50, .def = 50});
    a->m_PassiveSkillBuf[0]->enabled = true;
    Script({Pct(0)});
    ASSERT_TRUE(m.CalcAction_EffectBuff(0, 1, a, a->GetSkillInfo(0), 0, false));
    // The half is rounded up: 4.5 becomes 5, where rounding to even would give 4.
    EXPECT_EQ(First(T::Buff)->m_ActionValue1, 5) << "RoundToInt(3 x 1.5)";
    a->m_PassiveSkillBuf[0]->enabled = false;
    a->m_PassiveSkillBuf[1]->enabled = true;
    m.m_ActionResultList.clear();
    Script({Pct(0)});
    m.CalcAction_EffectBuff(0, 1, a, a->GetSkillInfo(0), 0, false);
    // 3 - 10 would be -7; a buff that lands lasts at least one turn.
    EXPECT_EQ(First(T::Buff)->m_ActionValue1, 1);
    // Equal attack and defence terms: trunc(100 x 0.99588) = 99.
    a->m_PassiveSkillBuf[1]->enabled = false;
    for (auto [draw, hit] : {std::pair{98, true}, {99, false}}) {
        Script({Pct(draw)});
        EXPECT_EQ(m.CalcAction_EffectBuff(0, 5, a, a->GetSkillInfo(1), 0, false), hit) << draw;
    }
    EXPECT_TRUE(e->CheckBuff(eBuffType::AtkDown));
    // Two buffs and one debuff landed. The debuff that missed on the draw of 99 adds nothing.
    EXPECT_EQ(a->m_SkillBoostPointBonus, 5 + 5 + 15)
        << "+5 per buff on the own side, +15 per debuff on the other";
}

TEST_F(BattleTurnTest, HealsAndAbsorb) {
    auto* a = Calc(0, {.wis = 250, .skills = {kHeal0, kHealWis, kAPHeal, kAbsorb}});
    auto* t = Calc(1, {.hp = 1000});
    // Leaves room below the maximum, so that the heals are not cut short.
    t->m_CurrentStatus.m_HP = 1;
    Script({Pct(0)});
    m.CalcAction_EffectHeal(0, 1, a, a->GetSkillInfo(0), 0, false);
    EXPECT_EQ(First(T::Heal)->m_ActionValue0, 1) << "power 0 still heals 1";
    m.m_ActionResultList.clear();
    Script({Pct(0)});
    m.CalcAction_EffectHeal(0, 1, a, a->GetSkillInfo(1), 0, false);
    // g = 250 / 50 x 0.01 + 1 is 1.04999995 in single precision, so 100 x g truncates to 104.
    EXPECT_EQ(First(T::Heal)->m_ActionValue0, 104);
    auto* boss = Calc(5, {.type = eEnemyType::RaidBoss});
    boss->m_CurrentStatus.m_HP = 50;
    m.m_ActionResultList.clear();
    Script({Pct(0)});
    // A raid boss gets a heal record of 1 while its HP stays where it was.
    m.CalcAction_EffectHeal(5, 5, boss, a->GetSkillInfo(0), 0, false);
    EXPECT_EQ(First(T::Heal)->m_ActionValue0, 1);
    EXPECT_EQ(boss->m_CurrentStatus.m_HP, 50);
    // A heal revives a fallen unit.
    t->m_CurrentStatus.m_HP = 0;
    Script({Pct(0)});
    m.CalcAction_EffectHeal(0, 1, a, a->GetSkillInfo(1), 0, false);
    // From 0 HP the unit comes back with exactly the healed 104.
    EXPECT_EQ(t->m_CurrentStatus.m_HP, 104);
    // An AP heal that misses leaves a Miss record, as an HP heal does.
    m.m_ActionResultList.clear();
    Script({Pct(50)});
    EXPECT_FALSE(m.CalcAction_EffectAPHeal(0, 1, a, a->GetSkillInfo(2), 0, false));
    EXPECT_EQ(Types(), (std::vector<T>{T::Miss}));
    // Absorb: half of the 37 the action dealt; at least 1.
    m.m_ActionResultList = {
        BattleActionInfo::CreateStartSingleAction(0, 5, eActiveSkillTarget::Enemy, 1, 1, false),
        BattleActionInfo::CreateChangeHP(5, -37, BattleRules::eChangeHPType::Attack, {}, {})};
    a->m_CurrentStatus.m_HP = 10;
    m.CalcAction_EffectHPAbsorb(0, 0, a, a->GetSkillInfo(3), 0, true);
    ASSERT_GE(m.m_ActionResultList.size(), 2u);
    EXPECT_EQ(m.m_ActionResultList[2].m_ActionValue0, 18);
    // With the last argument false the effect is refused, although the list holds damage.
    EXPECT_FALSE(m.CalcAction_EffectHPAbsorb(0, 0, a, a->GetSkillInfo(3), 0, false));
    // A start record without any damage: the absorb still heals 1.
    m.m_ActionResultList = {
        BattleActionInfo::CreateStartSingleAction(0, 5, eActiveSkillTarget::Enemy, 1, 1, false)};
    m.CalcAction_EffectHPAbsorb(0, 0, a, a->GetSkillInfo(3), 0, true);
    EXPECT_EQ(m.m_ActionResultList[1].m_ActionValue0, 1);
}

TEST_F(BattleTurnTest, APChangesAreRecordedAsReceived) {
    auto* u = Calc(0, {});
    u->m_CurrentStatus.m_AP = 90;
    // 90 + 30 stops at the maximum of 100, so the record says 10 and not 30.
    m.CalcAction_CalcAP(0, u, 30);
    EXPECT_EQ(First(T::ChangeAP)->m_ActionValue0, 10);
    EXPECT_EQ(u->m_CurrentStatus.m_AP, 100);
}

// 60 + 40 reaches the maximum of 100, and that sets off the curse. The HP change is recorded
// first, then the buff's effect and the AP loss.
TEST_F(BattleTurnTest, RecoveryCurseDrainsAPWhenHealedFull) {
    auto* u = Calc(0, {});
    u->m_CurrentStatus.m_HP = 60;
    u->InflictBuff(eBuffType::RecoveryCurse, 3, 0, 0, 0);
    m.CalcAction_CalcHP(0, u, 40, BattleRules::eChangeHPType::Heal, {}, false);
    EXPECT_EQ(Types(), (std::vector<T>{T::ChangeHP, T::BuffEffect, T::ChangeAP}));
    EXPECT_EQ(u->m_CurrentStatus.m_AP, 0);
}

TEST_F(BattleTurnTest, SideSizeFactor) {
    m.memberNumDamageOnusParamA = 0.5f;
    m.memberNumDamageOnusParamB = 0.5f;
    for (int s : {5, 6, 7, 8}) Calc(s, {.hp = 1000});
    // The slots stay filled but hold fallen units, so the side has four entries and two standing.
    m.m_CalcMonsterInfoBuf[7]->m_CurrentStatus.m_HP = 0;
    m.m_CalcMonsterInfoBuf[8]->m_CurrentStatus.m_HP = 0;
    m.CalcAction_CalcHP(5, m.m_CalcMonsterInfoBuf[5], -37, BattleRules::eChangeHPType::Attack, {}, false);
    // 37 x 0.75 = 27.75, cut to 27.
    EXPECT_EQ(First(T::ChangeHP)->m_ActionValue0, -27);
}

// GoodAll removes both maximum buffers in one step: one erase record and one change of the
// maximum, however many buffs go. Poison is not a good buff and stays.
TEST_F(BattleTurnTest, ErasingGoodBuffsRecordsOneMaximumChange) {
    auto* a = Calc(0, {.skills = {kEraseGood}});
    auto* t = Calc(5, {});
    t->InflictBuff(eBuffType::HPMaxUp, 3, 10, 0, 0);
    t->InflictBuff(eBuffType::APMaxUp, 3, 10, 0, 0);
    t->InflictBuff(eBuffType::Poison, 3, 10, 0, 0);
    // Brings the raised maximum into the current status; without it the erase would have no change
    // to record.
    t->UpdateCurrentStatus();
    Script({Pct(0)});
    ASSERT_TRUE(m.CalcAction_EffectBuffErase(0, 5, a, a->GetSkillInfo(0), 0, false));
    EXPECT_EQ(Types(), (std::vector<T>{T::EraseBuff, T::ChangeHPMax}));
    EXPECT_TRUE(t->CheckBuff(eBuffType::Poison));
    EXPECT_EQ(t->m_CurrentStatus.m_HPMax, 100);
}

// The first strike draws a counter far above the 10 HP of slot 0, which falls in the middle of its
// own action. The second strike is dropped and no boost points are gained, but the action is still
// closed with EndAction.
TEST_F(BattleTurnTest, AUnitFelledByACounterStopsActing) {
    Shown(0, {.hp = 10, .spd = 90, .skills = {kTwoHits}});
    Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
    // The counter returns ten times the damage taken.
    m.m_MonsterInfoBuf[5]->InflictBuff(eBuffType::CounterAttack, 3, 1000,
                                       static_cast<int>(eActiveSkillRangeType::All), 2);
    Command(0, 0, 5);
    Command(5, -1, -1);
    // Holds draws for more strikes than come; the spare ones stay unused.
    Script({0.5f, 0.5f, Pct(99), 0.5f, Pct(99), 0.5f, Pct(99)});
    Resolve();
    EXPECT_EQ(Count(T::Dead, 0), 1);
    EXPECT_EQ(Count(T::Attack, 0), 1) << "the second strike does not come";
    EXPECT_EQ(m.m_CalcMonsterInfoBuf[0]->m_SkillBoostPoint, 0);
    EXPECT_EQ(Count(T::EndAction, 0), 1);
    EXPECT_EQ(m.m_CalcMonsterInfoBuf.GetAlivePlayerNum(), 0);
}

// The tally takes the enemy's level and experience along with the count. The enemy has a command
// too, but it falls before its turn.
TEST_F(BattleTurnTest, EnemyKillsAreTalliedOnce) {
    Shown(0, {.atk = 500, .spd = 90, .skills = {kHit}});
    auto* e = Shown(5, {.hp = 5, .spd = 1, .skills = {kHit}});
    e->m_Level = 7;
    e->m_RewardExp = 30;
    Command(0, 0, 5);
    Command(5, 0, 0);
    Script({0.5f, 0.5f, Pct(99)});
    Resolve();
    EXPECT_EQ(m.m_KillEnemyCnt, 1);
    EXPECT_EQ(m.m_KillEnemyLevel, 7);
    EXPECT_EQ(m.m_KillExp, 30);
    // Whole-number steps: 4 x 125 / 100 is 5, and 5 x 130 / 100 is 6.
    EXPECT_EQ(m.m_CalcMonsterInfoBuf[0]->m_SkillBoostPoint, 4 * 125 / 100 * 130 / 100)
        << "+30 % for the kill";
}

// The draw of 0 switches the skill to kCostly, but 3 AP cover neither its 40 nor the 4 of kRandom.
// The shortage has to restore the skill, or the unit would keep kCostly in that place.
TEST_F(BattleTurnTest, ARandomSkillSwitchedBeforeAShortageSwitchesBack) {
    Shown(0, {.ap = 5, .spd = 90, .skills = {kRandom}});
    Shown(5, {.spd = 1, .skills = {kHit}});
    m.m_MonsterInfoBuf[0]->m_CurrentStatus.m_AP = 3;
    Command(0, 0, 5);
    Command(5, -1, -1);
    Script({0.5f, Pct(0)});
    Resolve();
    EXPECT_EQ(Types(), (std::vector<T>{T::APShortage}));
    EXPECT_EQ(m.m_CalcMonsterInfoBuf[0]->GetSkillInfo(0)->m_CurrentSkillID(), kRandom);
}

// A boost is spent by an action that takes place. Here the chaser is stopped by sleep both times,
// so its flag has to survive.
TEST_F(BattleTurnTest, AChaseThatStopsEarlyKeepsTheBoost) {
    Shown(0, {.spd = 90, .skills = {kHit}});
    auto* chaser = Shown(1, {.spd = 10, .skills = {kHit}});
    Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
    chaser->InflictBuff(eBuffType::Chase, 3, 0, 0, 0);
    // A value of 0 gives no chance to wake.
    chaser->InflictBuff(eBuffType::Sleep, 3, 0, 0, 0);
    chaser->m_IsSkillBoost = true;
    Command(0, 0, 5);
    Command(1, 0, 5);
    Command(5, -1, -1);
    Script({0.5f, 0.5f, Pct(99)});
    Resolve();
    EXPECT_EQ(Count(T::Sleep, 1), 2) << "the chase and its own turn both stop asleep";
    EXPECT_TRUE(m.m_CalcMonsterInfoBuf[1]->m_IsSkillBoost);
}

// Poison works first, then sleep, then paralysis, and the first one that stops the unit ends its
// turn. Slot 2 shows that Seal does not stop a skill without cost.
TEST_F(BattleTurnTest, AilmentsStopTheActionInTheirOrder) {
    Shown(0, {.hp = 100, .spd = 90, .skills = {kHit}});
    Shown(1, {.spd = 80, .skills = {kHit}});
    Shown(2, {.spd = 70, .skills = {kBuffSpd}});
    Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
    m.m_MonsterInfoBuf[0]->InflictBuff(eBuffType::Poison, 3, 10, 0, 0);
    m.m_MonsterInfoBuf[0]->InflictBuff(eBuffType::Sleep, 3, 0, 0, 0);
    m.m_MonsterInfoBuf[0]->InflictBuff(eBuffType::Paralyze, 3, 100, 0, 0);
    m.m_MonsterInfoBuf[1]->InflictBuff(eBuffType::Paralyze, 3, 100, 0, 0);
    m.m_MonsterInfoBuf[2]->InflictBuff(eBuffType::Seal, 3, 0, 0, 0);
    Command(0, 0, 5);
    Command(1, 0, 5);
    Command(2, 0, 2);
    Command(5, -1, -1);
    // The third draw is the accuracy of slot 2's buff.
    Script({0.5f, Pct(99), Pct(0)});  // enemy speed; paralysis of slot 1 (99 < 100 holds)
    Resolve();
    // The skill of cost 0 leaves no APConsume record, and the enemy without a command leaves
    // nothing at all.
    const std::vector<T> want = {T::BuffEffect,
                                 T::ChangeHP,
                                 T::Sleep,
                                 T::Paralyze,
                                 T::StartSingleAction,
                                 T::Buff,
                                 T::ChangeSkillBoostPoint,
                                 T::EndAction};
    EXPECT_EQ(Types(), want) << "asleep: no paralysis draw; sealed: a skill of cost 0 still starts";
}

// The attack is aimed at slot 5, which has no Decoy, and is drawn to a unit that has one. Two
// decoys with the same HP make the choice between them visible.
TEST_F(BattleTurnTest, DecoysDrawSingleAttacksOnly) {
    Shown(0, {.atk = 1, .spd = 90, .skills = {kHit}});
    Shown(5, {.hp = 1000, .spd = 1, .skills = {kHit}});
    Shown(6, {.hp = 300, .spd = 1, .skills = {kHit}});
    Shown(7, {.hp = 300, .spd = 1, .skills = {kHit}});
    m.m_MonsterInfoBuf[6]->InflictBuff(eBuffType::Decoy, 3, 0, 0, 0);
    m.m_MonsterInfoBuf[7]->InflictBuff(eBuffType::Decoy, 3, 0, 0, 0);
    Command(0, 0, 5);
    for (int s : {5, 6, 7}) Command(s, -1, -1);
    // Three enemy speeds come first, so the spread and critical draws are the fourth and fifth.
    Script({0.5f, 0.5f, 0.5f, 0.5f, Pct(99)});
    Resolve();
    EXPECT_EQ(First(T::StartSingleAction)->m_TargetMonsterIdx, 6) << "equal HP: the lower slot";
}

TEST_F(BattleTurnTest, AChaserFollowsAnAttackOnItsTarget) {
    Shown(0, {.atk = 1, .spd = 90, .skills = {kHit}});
    auto* chaser = Shown(1, {.atk = 1, .spd = 10, .skills = {kHit}});
    Shown(5, {.hp = 100000, .spd = 1, .skills = {kHit}});
    chaser->InflictBuff(eBuffType::Chase, 3, 0, 0, 0);
    Command(0, 0, 5);
    Command(1, 0, 5);
    Command(5, -1, -1);
    Script({0.5f, 0.5f, Pct(99), 0.5f, Pct(99), 0.5f, Pct(99)});
    Resolve();
    std::vector<int> starts;
    // Packs the acting slot and the chase flag into one number: 11 is slot 1 chasing, 10 is slot 1
    // on its own turn.
    for (const auto& a : m.m_ActionResultList)
        if (a.m_ActionType == T::StartSingleAction)
            starts.push_back(a.m_OwnerMonsterIdx * 10 + a.m_ActionValue3);
    EXPECT_EQ(starts, (std::vector<int>{0, 11, 10}))
        << "the chase (flag 1) right after slot 0, then its own action";
    // The buff shows its effect for the chase and not again for the chaser's own action.
    EXPECT_EQ(Count(T::BuffEffect, 1), 1);
}

// Both units carry the counter buff, so a counter that could be answered would go back and forth.
// The last buff argument is 0 here, and the counter is taken from the unit's Atk; with 2, as in
// the test of the felled unit, it follows the damage taken.
TEST_F(BattleTurnTest, ACounterIsNeverCountered) {
    auto* a = Calc(0, {.hp = 1000, .skills = {kHit}});
    auto* t = Calc(5, {.hp = 1000});
    a->InflictBuff(eBuffType::CounterAttack, 3, 50, static_cast<int>(eActiveSkillRangeType::All), 0);
    t->InflictBuff(eBuffType::CounterAttack, 3, 50, static_cast<int>(eActiveSkillRangeType::All), 0);
    // Draws for the first hit alone; the counter has neither spread nor critical.
    Script({0.5f, Pct(99)});
    m.CalcAction_EffectDamageAttack(0, 5, a, a->GetSkillInfo(0), 0);
    EXPECT_EQ(Count(T::Attack), 2) << "the hit and one counter";
    // The last two records are the counter's attack and the HP change it causes.
    const auto& counter = m.m_ActionResultList[m.m_ActionResultList.size() - 2];
    EXPECT_EQ(counter.m_OwnerMonsterIdx, 5);
    EXPECT_EQ(counter.m_ActionValue0, 25) << "half of Atk 50";
    EXPECT_EQ(counter.m_ActionValue2, -1);
    EXPECT_EQ(m.m_ActionResultList.back().m_ActionValue1,
              static_cast<int>(BattleRules::eChangeHPType::CounterAttack));
}

// Checks the request step alone: TurnStart_InitRequestSkill reads the shown table and fills the
// request buffers, and no action is resolved.
TEST_F(BattleTurnTest, EnemyAIRules) {
    // No unit on the player side: no draws, nothing requested.
    Shown(5, {.skills = {kHit}, .personality = 1});
    Script({0.5f});
    m.TurnStart_InitRequestSkill();
    EXPECT_EQ(engine::Random::ScriptRemaining(), 1u);
    EXPECT_EQ(m.m_RequestSkillIdxBuf[5], -1);
    Shown(0, {.hp = 80, .skills = {kHit}});
    Shown(1, {.hp = 80, .skills = {kHit}});
    // Slot 0 drops to 30 against the 80 of slot 1 and so becomes the target of the LowestHP
    // personality.
    m.m_MonsterInfoBuf[0]->m_CurrentStatus.m_HP = 30;
    // Weights all 0: no draw, Support, and the support skill on its own side.
    Shown(6, {.skills = {kSupport}, .personality = 2});
    // Heal wanted while every enemy is at full HP: it attacks.
    Shown(7, {.skills = {kHeal0, kHit}, .personality = 4});
    // Unconditional asks for what it cannot pay.
    Shown(8, {.ap = 10, .skills = {kCostly}, .personality = 3});
    // Asleep: repeats its last command.
    Shown(9, {.skills = {kHit}, .personality = 1});
    m.m_MonsterInfoBuf[9]->InflictBuff(eBuffType::Sleep, 3, 0, 0, 0);
    // The sleeping unit takes this as its request. No target was selected for it, so its target
    // stays -1.
    m.m_SelectedSkillIdxBuf[9] = 0;
    engine::Random::ClearScript();
    // From here on draws come from the seeded generator. The checks therefore name only what the
    // rules settle, and a randomly drawn target is held to its side alone.
    engine::Random::InitState(5);
    m.TurnStart_InitRequestSkill();
    EXPECT_EQ(m.m_RequestSkillIdxBuf[5], 0);
    EXPECT_EQ(m.m_RequestTargetIdxBuf[5], 0) << "the lowest HP";
    EXPECT_EQ(m.m_RequestSkillIdxBuf[6], 0);
    EXPECT_TRUE(m.m_RequestTargetIdxBuf[6] >= 5);
    EXPECT_EQ(m.m_RequestSkillIdxBuf[7], 1);
    EXPECT_EQ(m.m_RequestSkillIdxBuf[8], 0);
    EXPECT_EQ(m.m_RequestSkillIdxBuf[9], 0);
    EXPECT_EQ(m.m_RequestTargetIdxBuf[9], -1);
}

// At a heat of 100 the boss turns to its costliest attack, at -20 to its cheapest, each behind a
// draw of 75 %: 74 passes and 75 fails. In between, the rule leaves the choice open with -1.
TEST_F(BattleTurnTest, RaidBossHeatRule) {
    auto* boss = Shown(5, {.type = eEnemyType::RaidBoss, .skills = {kHit, kCostly, kShare}});
    // A value no rule returns, so the -1 below must have been written by the call.
    int skill = 7;
    boss->m_CurrentStatus.m_HeatPoint = 50;
    Script({0.0f});
    m.TurnStart_SelectRaidBossEnemySkill(boss, skill);
    EXPECT_EQ(skill, -1);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 1u) << "no draw between the extremes";
    boss->m_CurrentStatus.m_HeatPoint = 100;
    Script({Pct(74), 0.0f});
    m.TurnStart_SelectRaidBossEnemySkill(boss, skill);
    EXPECT_EQ(skill, 1);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "a single costliest attack still takes a draw";
    Script({Pct(75)});
    m.TurnStart_SelectRaidBossEnemySkill(boss, skill);
    EXPECT_EQ(skill, -1);
    boss->m_CurrentStatus.m_HeatPoint = -20;
    Script({Pct(0), 0.0f});
    m.TurnStart_SelectRaidBossEnemySkill(boss, skill);
    // kHit costs 4, the least of the three; kShare costs 5.
    EXPECT_EQ(skill, 0);
}

// The chosen skill costs 40 with 10 AP left, so the selection moves to kHit with cost 4. The
// target in slot 5 has fallen and slot 6 is empty, so the aim moves on to slot 7.
TEST_F(BattleTurnTest, PlayerCommandsFallBackToAnAffordableSkill) {
    auto* u = Shown(0, {.ap = 10, .skills = {kCostly, kHit}});
    Shown(5, {});
    Shown(7, {});
    m.m_MonsterInfoBuf[5]->m_CurrentStatus.m_HP = 0;
    m.m_SelectedSkillIdxBuf[0] = 0;
    m.m_SelectedTargetIdxBuf[0] = 5;
    m.TurnStart_InitSelectedSkill();
    EXPECT_EQ(m.m_SelectedSkillIdxBuf[0], 1);
    EXPECT_EQ(m.m_SelectedTargetIdxBuf[0], 7);
    // Now no skill can be paid. The selection left at 1 by the first call goes back to the first
    // skill, so the slot still holds a valid index.
    u->m_CurrentStatus.m_AP = 0;
    m.TurnStart_InitSelectedSkill();
    EXPECT_EQ(m.m_SelectedSkillIdxBuf[0], 0);
}

}  // namespace
