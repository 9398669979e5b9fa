#pragma once

#include "data/MasterList.h"
#include "home/FunctionUnlockConditionMasterInfo.h"

// The unlock conditions of the home features, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class HomeDataManager {
public:
    static HomeDataManager* Instance();

    void SetFunctionUnlockConditionMasterInfoList(MasterList<FunctionUnlockConditionMasterInfo> list);

    const MasterList<FunctionUnlockConditionMasterInfo>& GetFunctionUnlockConditionMasterInfoList() const {
        return functionUnlockConditionMasterInfoList;
    }

private:
    HomeDataManager() = default;

    static inline HomeDataManager* instance = nullptr;

    MasterList<FunctionUnlockConditionMasterInfo> functionUnlockConditionMasterInfoList;
};
