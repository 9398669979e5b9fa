/*
 * Saves the current player record to the device's store under the Offline server type, and
 * otherwise does nothing.
 */
#include "data/OfflineRecord.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "net/NetworkMgr.h"

void offline_record::StoreIfOffline() {
    if (NetworkMgr::GetServerType() != NetworkMgr::eServerType::Offline) return;
    if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
        PlayerDataStoreAccessor::SavePlayerInfo(*player);
}
