#include "events/ArenaDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

ArenaDataManager* ArenaDataManager::Instance() {
    return &ServiceRegistry::Get<ArenaDataManager>();
}

void ArenaDataManager::SetArenaCommonMasterInfo(std::shared_ptr<ArenaCommonMasterInfo> record) {
    arenaCommonMasterInfo = std::move(record);
}

void ArenaDataManager::SetArenaMasterInfoList(MasterList<ArenaMasterInfo> list) {
    arenaMasterInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventMasterInfoList(MasterList<ArenaEventMasterInfo> list) {
    arenaEventMasterInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventMonsterBonusMasterInfoList(
    MasterList<ArenaEventMonsterBonusMasterInfo> list) {
    arenaEventMonsterBonusMasterInfoList = std::move(list);
}
