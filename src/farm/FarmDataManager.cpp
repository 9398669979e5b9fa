#include "farm/FarmDataManager.h"

#include <utility>

FarmDataManager* FarmDataManager::Instance() {
    if (!instance) instance = new FarmDataManager();
    return instance;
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
