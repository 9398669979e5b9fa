#pragma once

#include <string>

#include "engine/data/Fields.h"

enum class ePayServiceType : int {
    BPRecover = 0,
    BattleContinue = 1,
};

// A service paid for with stones.
struct PayServiceMasterInfo {
    ePayServiceType payServiceType = ePayServiceType::BPRecover;
    // The product id the stone use is reported under.
    std::string productID;
    // In stones.
    int price = 0;

    FIELDS(payServiceType, productID, price)
};
