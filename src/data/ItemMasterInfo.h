#pragma once

#include <string>

#include "data/ItemEnums.h"
#include "engine/data/Fields.h"

// One item of any category; the category says which further table has rows for it.
struct ItemMasterInfo {
    int itemID = 0;
    eItemCategory category = eItemCategory::Invalid;
    std::string name;
    // The most pieces a player may hold.
    int maxNum = 0;
    // Gold for one piece, before event bonuses.
    int sellPrice = 0;
    std::string itemIconFileName;
    std::string description;
    std::string gameLevelText;
    std::string getPlaceText;

    FIELDS(itemID, category, name, maxNum, sellPrice, itemIconFileName, description, gameLevelText,
           getPlaceText)
};

// An item kept outside the ordinary item table.
struct SpecialItemMasterInfo {
    int itemID = 0;
    std::string name;
    int maxNum = 0;
    std::string description;
    std::string itemIconFileName;

    FIELDS(itemID, name, maxNum, description, itemIconFileName)
};
