#include "battle/scene/BattleMgr.h"

#include "battle/engine/BattleMgrInfo.h"

BattleMgr::BattleMgr() {
    if (!s_pInst) s_pInst = this;
}

BattleMgr::~BattleMgr() {
    if (s_pInst == this) s_pInst = nullptr;
}

void BattleMgr::SetBattleEnd(bool win_flag) {
    if (!s_pInst) return;
    s_pInst->m_BattleEndFlag = true;
    s_pInst->m_BattleWinFlag = win_flag;
}

BattleMgrInfo* BattleMgr::GetBattleMgrInfo() {
    if (BattleMgrInfo* info = GlobalMgr::GetBattleMgrInfo()) return info;
    static BattleMgrInfo s_Headless;
    return &s_Headless;
}

void BattleMgr::SetMapID(int map_id) {
    GetBattleMgrInfo()->m_MapID = map_id;
}
int BattleMgr::GetMapID() {
    return GetBattleMgrInfo()->m_MapID;
}
void BattleMgr::SetMapOptionID(int map_option_id) {
    GetBattleMgrInfo()->m_MapOptionID = map_option_id;
}
int BattleMgr::GetMapOptionID() {
    return GetBattleMgrInfo()->m_MapOptionID;
}
void BattleMgr::SetItemEnabled(bool enabled) {
    GetBattleMgrInfo()->m_ItemEnabledFlag = enabled;
}
bool BattleMgr::GetItemEnabled() {
    return GetBattleMgrInfo()->m_ItemEnabledFlag;
}
void BattleMgr::SetContinueEnabled(bool enabled) {
    GetBattleMgrInfo()->m_ContinueEnabledFlag = enabled;
}
bool BattleMgr::GetContinueEnabled() {
    return GetBattleMgrInfo()->m_ContinueEnabledFlag;
}
void BattleMgr::SetEnemyDamageRate(float damage_rate) {
    GetBattleMgrInfo()->m_EnemyDamageRate = damage_rate < 0.0f ? 0.0f : damage_rate;
}
float BattleMgr::GetEnemyDamageRate() {
    return GetBattleMgrInfo()->m_EnemyDamageRate;
}
