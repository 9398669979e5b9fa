#include "home/HomeDataManager.h"

#include <utility>

HomeDataManager* HomeDataManager::Instance() {
    if (!instance) instance = new HomeDataManager();
    return instance;
}

void HomeDataManager::SetFunctionUnlockConditionMasterInfoList(
    MasterList<FunctionUnlockConditionMasterInfo> list) {
    functionUnlockConditionMasterInfoList = std::move(list);
}
