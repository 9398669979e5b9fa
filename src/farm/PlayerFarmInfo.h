/*
 * Plain records for a farm and for the plants on it. FIELDS names every member of each struct, so
 * a new member has to be added there as well. A plant repeats userID and farmID, so it can be
 * matched to its farm outside plantList.
 */
#pragma once

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// The numbers are not a scale: Bad is 2 and Good is 3, both above Normal at 1, so test for
// equality and never with less-than.
enum class eFarmPlantCondition : int {
    None = 0,
    Normal = 1,
    Bad = 2,
    Good = 3,
};

// One planted plant.
struct PlayerFarmPlantInfo {
    int userID = 0;
    int farmID = 0;
    int itemID = 0;
    engine::DateTime serverPlantTime;
    engine::DateTime localPlantTime;
    eFarmPlantCondition condition = eFarmPlantCondition::None;

    FIELDS(userID, farmID, itemID, serverPlantTime, localPlantTime, condition)
};

// One farm of the player with its current planting.
struct PlayerFarmInfo {
    int userID = 0;
    int farmID = 0;
    bool isRelease = false;
    int size = 0;
    // Ranks start at 1 while farmExp starts at 0.
    int farmRank = 1;
    int farmExp = 0;
    int manureExp = 0;
    int manureItemID = 0;
    engine::DateTime verminAppearTime;
    bool hasVermin = false;
    eFarmPlantCondition plantCondition = eFarmPlantCondition::None;
    int friendVermin = 0;
    RecordList<PlayerFarmPlantInfo> plantList;

    FIELDS(userID, farmID, isRelease, size, farmRank, farmExp, manureExp, manureItemID, verminAppearTime,
           hasVermin, plantCondition, friendVermin, plantList)
};
