#include "home/HomeLogic.h"

#include "home/HomeDataManager.h"

std::vector<MasterRef<FunctionUnlockConditionMasterInfo>>
HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction function) {
    return HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList(function);
}
