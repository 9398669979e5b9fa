#pragma once

#include <vector>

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
    // The rows of one feature, in stored order; empty when none is stored (the feature is open).
    std::vector<MasterRef<FunctionUnlockConditionMasterInfo>> GetFunctionUnlockConditionMasterInfoList(
        eFunction function) const;

private:
    HomeDataManager() = default;
    friend class ServiceRegistry;

    MasterList<FunctionUnlockConditionMasterInfo> functionUnlockConditionMasterInfoList;
};
