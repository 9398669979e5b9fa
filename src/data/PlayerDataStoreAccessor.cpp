#include "data/PlayerDataStoreAccessor.h"

#include "frame/DataStoreManager.h"

bool PlayerDataStoreAccessor::LoadSkipModeFlag() {
    IDataStorable* store = DataStoreManager::Instance();
    return store->HasKey(SkipModeFlagKey) && store->GetInt(SkipModeFlagKey) != 0;
}

void PlayerDataStoreAccessor::SaveSkipModeFlag(bool skipModeFlag) {
    DataStoreManager::Instance()->SetInt(SkipModeFlagKey, skipModeFlag ? 1 : 0);
}
