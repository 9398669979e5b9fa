/*
 * Reaches the single manager through the service registry, takes over the unlock list handed to it
 * and filters that list by feature.
 */
#include "home/HomeDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

HomeDataManager* HomeDataManager::Instance() {
    return &ServiceRegistry::Get<HomeDataManager>();
}

void HomeDataManager::SetFunctionUnlockConditionMasterInfoList(
    MasterList<FunctionUnlockConditionMasterInfo> list) {
    functionUnlockConditionMasterInfoList = std::move(list);
}

// The filter runs anew on each call, so a replaced list shows in the next result.
std::vector<MasterRef<FunctionUnlockConditionMasterInfo>>
HomeDataManager::GetFunctionUnlockConditionMasterInfoList(eFunction function) const {
    return master::FindAll(
        functionUnlockConditionMasterInfoList,
        [function](const FunctionUnlockConditionMasterInfo& row) { return row.function == function; });
}
