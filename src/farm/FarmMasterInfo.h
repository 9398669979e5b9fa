#pragma once

#include <string>

#include "engine/data/Fields.h"

// A farm; areaID and questID are carried.
struct FarmMasterInfo {
    int farmID = 0;
    int areaID = 0;
    int questID = 0;
    std::string name;

    FIELDS(farmID, areaID, questID, name)
};

// A farm rank. Farm experience is cumulative: a rank spans farmExpMin to farmExpMax, and below
// downExp a farm counts as rough. The harvest columns feed the server's harvest; carried.
struct FarmRankMasterInfo {
    int farmRank = 0;
    int farmExpMin = 0;
    int farmExpMax = 0;
    int statusUpFeedRate = 0;
    int gokujyo = 0;
    int spMin = 0;
    int spMax = 0;
    int downExp = 0;
    int harvest = 0;
    int harvestBig = 0;
    int harvestVermin = 0;

    FIELDS(farmRank, farmExpMin, farmExpMax, statusUpFeedRate, gokujyo, spMin, spMax, downExp, harvest,
           harvestBig, harvestVermin)
};

// A farm size: rowNum x colNum plants at most, and the money paid to reach it.
struct FarmSizeMasterInfo {
    int size = 0;
    int rowNum = 0;
    int colNum = 0;
    int expandPrice = 0;

    FIELDS(size, rowNum, colNum, expandPrice)
};
