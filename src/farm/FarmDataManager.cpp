/*
 * Reaches the farm master store through ServiceRegistry and moves each incoming list into it; a
 * reference taken earlier from a getter then shows the new list.
 */
#include "farm/FarmDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

FarmDataManager* FarmDataManager::Instance() {
    return &ServiceRegistry::Get<FarmDataManager>();
}

void FarmDataManager::SetFarmMasterInfoList(MasterList<FarmMasterInfo> list) {
    farmMasterInfoList = std::move(list);
}

void FarmDataManager::SetFarmRankMasterInfoList(MasterList<FarmRankMasterInfo> list) {
    farmRankMasterInfoList = std::move(list);
}

void FarmDataManager::SetFarmSizeMasterInfoList(MasterList<FarmSizeMasterInfo> list) {
    farmSizeMasterInfoList = std::move(list);
}
