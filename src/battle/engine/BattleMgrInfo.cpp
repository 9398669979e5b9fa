#include "battle/engine/BattleMgrInfo.h"

#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"

BattleMgrInfo* BattleMgrInfo::Shared() {
    if (BattleMgrInfo* info = GlobalMgr::GetBattleMgrInfo()) return info;
    static BattleMgrInfo s_Process;
    return &s_Process;
}

void BattleMgrInfo::OnBattleEnd(bool isWin) {
    if (isWin) {
        ++m_MissionData.battleCount;
        if (m_IsNoDamage) ++m_MissionData.noDamageBattleCount;
    }
    if (Debug::IsEnable()) DebugMgr::Log(JsonWrapper::ToJson(m_MissionData));
}
