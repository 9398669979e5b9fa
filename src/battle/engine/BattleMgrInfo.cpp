#include "battle/engine/BattleMgrInfo.h"

#include "frame/Debug.h"
#include "frame/JsonWrapper.h"

void BattleMgrInfo::OnBattleEnd(bool isWin) {
    if (isWin) {
        ++m_MissionData.battleCount;
        if (m_IsNoDamage) ++m_MissionData.noDamageBattleCount;
    }
    if (Debug::IsEnable()) DebugMgr::Log(JsonWrapper::ToJson(m_MissionData));
}
