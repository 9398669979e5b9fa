#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// One product of the gold or the stone shop, as the list replies carry it.
struct ShopMasterInfo {
    int ID = 0;
    int Enable = 0;
    int Category = 0;
    int SyouhinID = 0;
    std::string PurchaseID;
    int Num = 0;
    int Price = 0;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    int Week = 0;
    int Limit = -1;
    int Sale = 0;

    FIELDS(ID, Enable, Category, SyouhinID, PurchaseID, Num, Price, StartDate, EndDate, Week, Limit, Sale)
};
