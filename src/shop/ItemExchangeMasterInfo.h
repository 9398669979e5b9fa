#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// One entry of the item exchange, as its list reply carries it. Limit: exchanges left, 0 none,
// below 0 no limit.
struct ItemExchangeMasterInfo {
    int ID = 0;
    int Enable = 0;
    int Sort = 0;
    std::string ExchangeID;
    int Category = 0;
    int SyouhinID = 0;
    int Num = 0;
    int PayCategory = 0;
    int PayID = 0;
    int PayNum = 1;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    int Limit = -1;

    FIELDS(ID, Enable, Sort, ExchangeID, Category, SyouhinID, Num, PayCategory, PayID, PayNum, StartDate,
           EndDate, Limit)
};
