#pragma once

#include <array>

#include "battle/engine/BattleMissionData.h"

// What a battle host hands to the battle and reads back. One instance lives for the whole run.
class BattleMgrInfo {
public:
    static constexpr int kSlotNum = 5;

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
        m_MissionData = BattleMissionData();
        m_TurnTotalGiveDamage = 0;
        m_IsNoDamage = true;
        m_PlayerPartyData = sPlayerPartyData();
        m_TestMonsterInfoBuf.fill(sTestMonsterInfo());
        m_TestMapIdxBase = -1;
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
};
