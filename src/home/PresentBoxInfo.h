/*
 * Describes a single present as plain data, with its members named again in FIELDS, in the same
 * order.
 */
#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"

// One present box entry.
struct PresentBoxInfo {
    int userID = 0;
    int presentID = 0;
    std::string title;
    eObjectType itemType = eObjectType::Item;
    int itemID = 0;
    int itemNum = 0;
    int timeLimit = 0;
    FIELDS(userID, presentID, title, itemType, itemID, itemNum, timeLimit)
};
