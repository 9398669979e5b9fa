#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

// One real-money purchase the server opened: credited once its receipt was validated.
struct PurchaseTransaction {
    std::string tid;
    std::string productID;
    int price = 0;
    std::string month;    // "yyyy-MM" of the start, for the spending limit
    std::string orderId;  // of the receipt that credited it; empty until then
    bool credited = false;
    FIELDS(tid, productID, price, month, orderId, credited)
};

// A player's birthday (year * 100 + month, 0 when none is registered) and purchases.
struct PurchaseState {
    int yearMonth = 0;
    int nextTid = 1;
    std::vector<PurchaseTransaction> transactions;
    FIELDS(yearMonth, nextTid, transactions)
};
