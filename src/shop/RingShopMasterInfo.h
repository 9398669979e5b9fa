#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// One product of the ring shop, as its list reply carries it.
struct RingShopMasterInfo {
    int ID = 0;
    int Enable = 0;
    int Sort = 0;
    std::string PurchaseID;
    int Category = 0;
    int ProductID = 0;
    int Num = 0;
    int PayNum = 0;
    engine::DateTime StartDate;
    engine::DateTime EndDate;

    FIELDS(ID, Enable, Sort, PurchaseID, Category, ProductID, Num, PayNum, StartDate, EndDate)
};
