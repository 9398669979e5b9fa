#pragma once

#include "engine/data/Fields.h"

// A distance level paired with its distance. No master set delivers these and nothing looks them
// up: a supporter record carries the level the server gave it.
struct UserDistanceLevelMasterInfo {
    int userDistanceLevel = 0;
    int distance = 0;

    FIELDS(userDistanceLevel, distance)
};
