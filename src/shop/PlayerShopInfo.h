#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// One purchase in the stone or the gold shop.
struct PlayerShopInfo {
    int UserID = 0;
    int Category = 0;
    int SyouhinID = 0;
    engine::DateTime BuyDate;
    int Price = 0;
    int Num = 0;
    int Sale = 0;
    int ID = 0;
    std::string PurchaseID;
    int BuyNum = 0;

    FIELDS(UserID, Category, SyouhinID, BuyDate, Price, Num, Sale, ID, PurchaseID, BuyNum)
};
