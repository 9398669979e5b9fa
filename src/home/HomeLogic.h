#pragma once

#include <vector>

#include "data/MasterList.h"
#include "home/FunctionUnlockConditionMasterInfo.h"

// Rules of the home hub that need no state.
class HomeLogic {
public:
    static std::vector<MasterRef<FunctionUnlockConditionMasterInfo>>
    GetFunctionUnlockConditionMasterInfoListOf(eFunction function);
};
