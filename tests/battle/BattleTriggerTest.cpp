// The passive-skill triggers of a battle and the settlement of a win.
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleMgr.h"

using namespace battletest;

namespace {

// Tests when passive skills switch on and what a won battle does to the units' HP and AP. SetUp
// installs one attack skill and the passives 10 to 30. A test then either fills the BattleRules
// tables by hand and calls one method, or runs a HeadlessBattle from SetMonsterData through Start
// and Turn. Whether a passive applies is read from its enabled flag, the settlement from the
// units' status. The battle info and the random script are static state, so SetUp resets both
// before a test builds anything.
class BattleTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        engine::Random::ClearScript();
        M.Skill(1, eActiveSkillActionType::Attack, 4);
        M.Effect(1, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, DamageParams(100));
        using C = eMonsterActionPassiveSkillCondition;
        // The last argument picks the end of the turn order: 0 asks for the first to act, 1
        // (passive 11) for the last.
        M.Passive(10, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
                  static_cast<int>(C::ActionOrder), 0);
        M.Passive(11, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
                  static_cast<int>(C::ActionOrder), 1);
        M.Passive(12, ePassiveSkillSituationType::MonsterAction, ePassiveSkillTargetType::Self,
                  static_cast<int>(C::CurrentAPRate), 100, 0);
        M.Passive(20, ePassiveSkillSituationType::BattleWin, ePassiveSkillTargetType::Self, 1, 2);
        M.PassiveEffect(20, static_cast<int>(eBattleWinPassiveSkillEffectType::HealHPAP), 20, 10);
        M.Passive(21, ePassiveSkillSituationType::BattleWin, ePassiveSkillTargetType::Self, 0);
        // A negative heal: it takes HP away, which lets the settlement test reach the lower limit.
        M.PassiveEffect(21, static_cast<int>(eBattleWinPassiveSkillEffectType::HealHPAP), -10, 0);
        M.Passive(30, ePassiveSkillSituationType::BattleStart, ePassiveSkillTargetType::Self,
                  static_cast<int>(eBattleStartPassiveSkillCondition::EnemyMonsterCategory), 5);
        M.Install();
    }
    void TearDown() override { engine::Random::ClearScript(); }
    Masters M;
    BattleRules m;
};

TEST_F(BattleTriggerTest, ActionOrderFirstAndLast) {
    for (int s : {0, 1, 2}) m.m_CalcMonsterInfoBuf.Set(s, MakeUnit({.passives = {10, 11}}));
    // Slot 2 acts first and slot 1 last; -1 fills the places past the three entries.
    m.m_OrderIdxBuf = {2, 0, 1, -1, -1, -1, -1, -1, -1, -1};
    m.m_OrderEntryNum = 3;
    // Judges the slot anew at each call and returns the flags of passive 10 and passive 11, in
    // that order.
    auto enabled = [&](int slot) {
        m.UpdateMonsterActionMonsterPassiveSkill(m.m_CalcMonsterInfoBuf, slot, 5);
        const auto* u = m.m_CalcMonsterInfoBuf[slot];
        return std::pair{u->m_PassiveSkillBuf[0]->enabled, u->m_PassiveSkillBuf[1]->enabled};
    };
    EXPECT_EQ(enabled(2), (std::pair{true, false}));
    EXPECT_EQ(enabled(0), (std::pair{false, false}));
    EXPECT_EQ(enabled(1), (std::pair{false, true}));
}

TEST_F(BattleTriggerTest, TheActorIsJudgedOnItsAPBeforePaying) {
    m.m_CalcMonsterInfoBuf.Set(0, MakeUnit({.passives = {12}}));
    auto* unit = m.m_CalcMonsterInfoBuf[0];
    unit->m_CurrentStatus.m_AP = 90;
    m.m_CalcMonsterIdx = 0;
    // Slot 0 is the actor, so its rate comes from this saved 100 and not from the 90 it has left.
    m.m_CalcMonsterAPBeforeAction = 100;
    m.UpdateMonsterActionMonsterPassiveSkill(m.m_CalcMonsterInfoBuf, 0, 5);
    EXPECT_TRUE(unit->m_PassiveSkillBuf[0]->enabled);
    // With another slot acting, the saved AP no longer applies to slot 0: its own 90 counts and
    // falls short of 100.
    m.m_CalcMonsterIdx = 3;
    m.UpdateMonsterActionMonsterPassiveSkill(m.m_CalcMonsterInfoBuf, 0, 5);
    EXPECT_FALSE(unit->m_PassiveSkillBuf[0]->enabled);
}

// Unit a goes from 5 to 25 HP and from 50 to 60 AP. Unit b would go from 5 to -5 and is held at 1.
TEST_F(BattleTriggerTest, AWinHealsByTheMotifAndNeverBelowOne) {
    BattleMgr::SetMapID(3);  // motif 2
    m.m_MonsterInfoBuf.Set(0, MakeUnit({.passives = {20}}));
    m.m_MonsterInfoBuf.Set(1, MakeUnit({.passives = {21}}));
    auto* a = m.m_MonsterInfoBuf[0];
    auto* b = m.m_MonsterInfoBuf[1];
    a->m_CurrentStatus.m_HP = 5;
    a->m_CurrentStatus.m_AP = 50;
    b->m_CurrentStatus.m_HP = 5;
    m.Result_UpdateMonsterInfo();
    EXPECT_EQ(a->m_CurrentStatus.m_HP, 25);
    EXPECT_EQ(a->m_CurrentStatus.m_AP, 60);
    EXPECT_EQ(b->m_CurrentStatus.m_HP, 1);
    ASSERT_EQ(m.m_PassiveSkillEffectRecordList.size(), 1u);
    EXPECT_EQ(m.m_PassiveSkillEffectRecordList[0].size(), 2u);
    BattleMgr::SetMapID(1);
    a->m_CurrentStatus.m_HP = 5;
    m.Result_UpdateMonsterInfo();
    EXPECT_EQ(a->m_CurrentStatus.m_HP, 5) << "another motif: the passive stays off";
}

TEST_F(BattleTriggerTest, BattleStartPassivesAreJudgedAtTheStart) {
    HeadlessBattle battle;
    std::vector<std::unique_ptr<BattleMonsterInfo>> players, enemies;
    players.push_back(MakeUnit({.skills = {1}, .passives = {30}}));
    // The category has to be set before the move below, which leaves this pointer null.
    auto dragon = MakeUnit({.hp = 1, .type = eEnemyType::Normal, .skills = {1}});
    dragon->m_MonsterCategory = eMonsterCategory::Dragon;
    enemies.push_back(std::move(dragon));
    battle.Main().SetMonsterData(std::move(players), std::move(enemies));
    battle.Start();
    EXPECT_TRUE(battle.Main().m_MonsterInfoBuf[0]->m_PassiveSkillBuf[0]->enabled);
}

// A turn puts a new object into the slot, so a pointer taken earlier keeps the old values. Code
// that shows or checks a unit after a turn must fetch it again from m_MonsterInfoBuf.
TEST_F(BattleTriggerTest, AShownUnitTakenBeforeATurnEndNoLongerReflectsTheBattle) {
    HeadlessBattle battle;
    std::vector<std::unique_ptr<BattleMonsterInfo>> players, enemies;
    players.push_back(MakeUnit({.atk = 20, .skills = {1}}));
    enemies.push_back(MakeUnit({.hp = 1000, .atk = 20, .type = eEnemyType::Normal, .skills = {1}}));
    battle.Main().SetMonsterData(std::move(players), std::move(enemies));
    battle.Start();
    for (int turn = 0; turn < 3; ++turn) {
        // Slot 5 is the first enemy slot; players fill the slots from 0.
        const BattleMonsterInfo* before = battle.Main().m_MonsterInfoBuf[5];
        const int hp = before->m_CurrentStatus.m_HP;
        ASSERT_TRUE(battle.Turn());
        EXPECT_NE(battle.Main().m_MonsterInfoBuf[5], before);
        EXPECT_EQ(before->m_CurrentStatus.m_HP, hp);
        EXPECT_LT(battle.Main().m_MonsterInfoBuf[5]->m_CurrentStatus.m_HP, hp);
    }
}

}  // namespace
