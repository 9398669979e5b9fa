#pragma once

#include <utility>

#include "data/MasterList.h"
#include "data/PayServiceMasterInfo.h"

// Holds the paid-service masters for the whole run.
class PayServiceDataManager {
public:
    static PayServiceDataManager* Instance();

    // Keeps the very list it is given; none stays none.
    void SetPayServiceMasterInfoList(MasterList<PayServiceMasterInfo> list) {
        payServiceMasterInfoList = std::move(list);
    }
    const MasterList<PayServiceMasterInfo>& GetPayServiceMasterInfoList() const {
        return payServiceMasterInfoList;
    }

private:
    PayServiceDataManager() = default;
    friend class ServiceRegistry;

    MasterList<PayServiceMasterInfo> payServiceMasterInfoList;
};
