/*
 * Keeps the settings a battle starts from, the players' last choices and the counters for
 * missions. The battle reports events through the On... methods, which update m_MissionData. Turn
 * damage is gathered between OnTurnStart and OnTurnEnd, and the no-damage flag between
 * OnBattleStart and OnBattleEnd. The mission counters themselves run on across battles until
 * InitBattleMissionData or Init clears them.
 */
#pragma once

#include <array>
#include <cstddef>

#include "battle/engine/BattleMissionData.h"

// What a battle host hands to the battle and reads back. One instance lives for the whole run.
class BattleMgrInfo {
public:
    // Also the border between the sides: OnDamage takes slots below it as players.
    static constexpr int kSlotNum = 5;

    // -1 stands for no choice, and the getters return the same value for a slot out of range, so
    // callers cannot tell the two apart.
    struct sPlayerMonsterData {
        int m_SelectedSkillIndex = -1;
        int m_SelectedTargetIndex = -1;
    };
    struct sPlayerPartyData {
        std::array<sPlayerMonsterData, kSlotNum> m_MonsterDataBuf{};
    };
    struct sTestMonsterInfo {
        int m_HP = -1;  // below 0: the unit has not fought yet
        int m_AP = -1;
        int m_Level = 1;
        int m_Exp = 0;
        int m_SkillBoostPoint = 0;
    };

    BattleMgrInfo() { Init(); }

    // The record of the running application (GlobalMgr's), or without one a record of the process.
    static BattleMgrInfo* Shared();

    // Back to the defaults; m_CreatedPartyID is left as it is.
    void Init() {
        m_MapID = 0;
        m_MapOptionID = -1;
        m_EnemyPartyID = 0;
        m_EnemyPartyRewardID = 0;
        m_TestBattleCount = 0;
        m_SkillBoostFinishBattleCount = 0;
        m_ItemEnabledFlag = true;
        m_ContinueEnabledFlag = true;
        m_EnemyDamageRate = 1.0f;
        InitPlayerPartyData();
        InitBattleMissionData();
        m_TestMonsterInfoBuf.fill(sTestMonsterInfo());
        m_TestMapIdxBase = -1;
    }

    void InitPlayerPartyData() { m_PlayerPartyData = sPlayerPartyData(); }
    // Clears the turn total and the no-damage flag along with the counters, so that no damage from
    // before the reset is reported after it.
    void InitBattleMissionData() {
        m_MissionData = BattleMissionData();
        m_TurnTotalGiveDamage = 0;
        m_IsNoDamage = true;
    }
    int GetPlayerMonsterSelectedSkillIndex(int monsterIndex) const {
        return InSlot(monsterIndex)
                   ? m_PlayerPartyData.m_MonsterDataBuf[static_cast<std::size_t>(monsterIndex)]
                         .m_SelectedSkillIndex
                   : -1;
    }
    int GetPlayerMonsterSelectedTargetIndex(int monsterIndex) const {
        return InSlot(monsterIndex)
                   ? m_PlayerPartyData.m_MonsterDataBuf[static_cast<std::size_t>(monsterIndex)]
                         .m_SelectedTargetIndex
                   : -1;
    }
    void SetPlayerMonsterSelectedSkillInfo(int monsterIndex, int skillIndex, int targetIndex) {
        if (!InSlot(monsterIndex)) return;
        auto& d = m_PlayerPartyData.m_MonsterDataBuf[static_cast<std::size_t>(monsterIndex)];
        d.m_SelectedSkillIndex = skillIndex;
        d.m_SelectedTargetIndex = targetIndex;
    }

    // Mission counters.
    void OnBattleStart() { m_IsNoDamage = true; }
    void OnTurnStart() { m_TurnTotalGiveDamage = 0; }
    // The index is that of the unit hit. Damage to slots 0 to 4 ends the no-damage record, other
    // damage adds to the turn's total, and zero or less changes nothing.
    void OnDamage(int monsterIndex, int damage) {
        if (damage <= 0) return;
        if (monsterIndex >= 0 && monsterIndex < kSlotNum)
            m_IsNoDamage = false;
        else
            m_TurnTotalGiveDamage += damage;
    }
    // Keeps the best turn: totals of 300, 500 and 200 leave maxDamage at 500. It has to run before
    // the next OnTurnStart, which clears the total.
    void OnTurnEnd() {
        if (m_TurnTotalGiveDamage > m_MissionData.maxDamage) m_MissionData.maxDamage = m_TurnTotalGiveDamage;
    }
    // Logs the counters as JSON in development builds.
    void OnBattleEnd(bool isWin);
    void OnUseItem() { ++m_MissionData.itemUseCount; }
    void OnFriendDodge() { ++m_MissionData.attackDodgeCount; }
    void OnSkillBoost() { ++m_MissionData.skillBoostCount; }
    void OnFriendCriticalAttack() { ++m_MissionData.attackCriticalCount; }
    void OnFriendCounterAttack() { ++m_MissionData.counterAttackCount; }
    void OnFriendBarrierWork() { ++m_MissionData.barrierCount; }
    void OnEnemyBarrierBreak() { ++m_MissionData.barrierBreakCount; }
    void OnEnemyPoison() { ++m_MissionData.poisonDamageCount; }
    void OnEnemyBleeding() { ++m_MissionData.bleedingDamageCount; }
    // Keeps one record per number of passives seen in an action. Calls with 2, 2 and 3 leave {2,
    // 2} and {3, 1}, the second figure being how often that number came up.
    void OnFriendPassiveSkill(int skillCount) {
        if (skillCount < 1) return;
        for (auto& r : m_MissionData.passiveSkillActionRecordList)
            if (r.skillCount == skillCount) {
                ++r.actionCount;
                return;
            }
        m_MissionData.passiveSkillActionRecordList.push_back({skillCount, 1});
    }

    int m_MapID = 0;
    int m_MapOptionID = -1;
    int m_EnemyPartyID = 0;
    int m_EnemyPartyRewardID = 0;
    int m_CreatedPartyID = 0;
    int m_TestBattleCount = 0;
    int m_SkillBoostFinishBattleCount = 0;
    bool m_ItemEnabledFlag = true;
    bool m_ContinueEnabledFlag = true;
    float m_EnemyDamageRate = 1.0f;
    BattleMissionData m_MissionData;
    int m_TurnTotalGiveDamage = 0;
    bool m_IsNoDamage = true;
    sPlayerPartyData m_PlayerPartyData;
    std::array<sTestMonsterInfo, kSlotNum> m_TestMonsterInfoBuf{};
    int m_TestMapIdxBase = -1;

private:
    static bool InSlot(int i) { return i >= 0 && i < kSlotNum; }
};
