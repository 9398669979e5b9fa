/*
 * Maps the arena master reply onto its record and passes the common record and the three lists to
 * ArenaDataManager.
 */
#include "net/master/GetMastArenaInfoResponse.h"

#include "events/ArenaDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastArenaInfo(const GetMastArenaInfoResponse& r) {
    using master_apply::Checked;
    ArenaDataManager* manager = ArenaDataManager::Instance();
    manager->SetArenaCommonMasterInfo(Checked("arenaCommonMasterInfo", r.arenaCommonMasterInfo));
    manager->SetArenaMasterInfoList(Checked("arenaMasterInfoList", r.arenaMasterInfoList));
    manager->SetArenaEventMasterInfoList(Checked("arenaEventMasterInfoList", r.arenaEventMasterInfoList));
    manager->SetArenaEventMonsterBonusMasterInfoList(
        Checked("arenaEventMonsterBonusMasterInfoList", r.arenaEventMonsterBonusMasterInfoList));
}

bool SetMastArenaInfo(std::string_view json) {
    // Mapping finishes before the first setter runs, so a reply that does not fit leaves the
    // manager's present data untouched.
    auto response = JsonWrapper::ToObject<GetMastArenaInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastArenaInfo: " + response.Error());
        return false;
    }
    ApplyMastArenaInfo(*response);
    return true;
}
