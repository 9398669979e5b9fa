#pragma once

#include <string>

#include "engine/data/Fields.h"

// One banner of the home strip: its picture, and what a tap opens (an address, or with none the
// summon of SummonID).
struct HomeBannerMasterInfo {
    std::string Banner;
    std::string URL;
    int SummonID = 0;

    FIELDS(Banner, URL, SummonID)
};
