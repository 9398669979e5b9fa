#pragma once

#include "engine/data/Fields.h"

// The kinds of rewards, prizes and prices.
enum class eObjectType : int {
    Item = 0,
    Monster = 1,
    GM = 2,  // gold
    RM = 3,  // stones
    Ring = 4,
    Etc = 5,
    Num = 6,
};

// A reward or price: kind, master id (0 for the currencies) and number.
struct ObjectInfo {
    eObjectType objectType = eObjectType::Item;
    int objectID = 0;
    int objectNum = 0;

    ObjectInfo() = default;
    ObjectInfo(eObjectType type, int id, int num) : objectType(type), objectID(id), objectNum(num) {}

    FIELDS(objectType, objectID, objectNum)
};
