#pragma once

#include "frame/GlobalMgr.h"

class BattleMgrInfo;

// The running battle's manager as far as the rules reach it: the settings of the next battle
// (kept in BattleMgrInfo, so a host may set them before a battle exists) and the outcome flags.
// A battle registers itself on construction and leaves on destruction; calls made while none
// exists are harmless.
class BattleMgr {
public:
    BattleMgr();
    ~BattleMgr();
    BattleMgr(const BattleMgr&) = delete;
    BattleMgr& operator=(const BattleMgr&) = delete;

    static BattleMgr* GetInstance() { return s_pInst; }

    static bool IsEnd() { return s_pInst ? s_pInst->m_BattleEndFlag : true; }
    static bool IsWin() { return s_pInst ? s_pInst->m_BattleWinFlag : true; }
    static bool IsFinishWithSkillBoost() { return s_pInst ? s_pInst->m_SkillBoostFinishFlag : false; }
    static void SetBattleEnd(bool win_flag);
    static void SetSkillBoostFinishFlag(bool skillboost_finish_flag) {
        if (s_pInst) s_pInst->m_SkillBoostFinishFlag = skillboost_finish_flag;
    }

    // GlobalMgr's record; without a GlobalMgr (headless runs) one record of the process.
    static BattleMgrInfo* GetBattleMgrInfo();
    static void SetMapID(int map_id);
    static int GetMapID();
    static void SetMapOptionID(int map_option_id);
    static int GetMapOptionID();
    static eQuestMotifID GetMapMotifID() { return static_cast<eQuestMotifID>(GetMapID() - 1); }
    static void SetItemEnabled(bool enabled);
    static bool GetItemEnabled();
    static void SetContinueEnabled(bool enabled);
    static bool GetContinueEnabled();
    // Stored as at least 0.
    static void SetEnemyDamageRate(float damage_rate);
    static float GetEnemyDamageRate();
    // The battle test scene is the one running (scene Battle).
    static bool IsTestMode() { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Battle; }

private:
    static inline BattleMgr* s_pInst = nullptr;

    bool m_BattleEndFlag = false;
    bool m_BattleWinFlag = true;
    bool m_SkillBoostFinishFlag = false;
};
