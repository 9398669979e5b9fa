#pragma once

#include "data/MasterList.h"
#include "data/PayServiceMasterInfo.h"

// Finds a paid service and its price.
class PayServiceLogic {
public:
    // The first record of the type, or none.
    static MasterRef<PayServiceMasterInfo> GetPayServiceMasterInfo(ePayServiceType payServiceType);
    // The price in stones, or -1 when the service has no record (never a valid price).
    static int GetBPRecoverPrice();
    static int GetContinuePrice();
};
