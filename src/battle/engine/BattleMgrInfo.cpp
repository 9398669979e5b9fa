#include "battle/engine/BattleMgrInfo.h"

#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"

BattleMgrInfo* BattleMgrInfo::Shared() {
    if (BattleMgrInfo* info = GlobalMgr::GetBattleMgrInfo()) return info;
    // Without a scene owner (headless runs, the devserver) the registry keeps one, so a test's
    // battle record never reaches the next test.
    return &ServiceRegistry::Get<BattleMgrInfo>();
}

void BattleMgrInfo::OnBattleEnd(bool isWin) {
    if (isWin) {
        ++m_MissionData.battleCount;
        if (m_IsNoDamage) ++m_MissionData.noDamageBattleCount;
    }
    if (Debug::IsEnable()) DebugMgr::Log(JsonWrapper::ToJson(m_MissionData));
}
