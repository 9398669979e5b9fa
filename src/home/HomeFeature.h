#pragma once

#include <functional>

// The feature menus the home hub opens.
enum class eHomeFeature : int {
    None = 0,
    Quest,
    Monster,
    Farm,
    Arena,
    RaidBoss,
    Summon,
    Shop,
    Purchase,
    WorldMap,
    HomeMenu,
    MenuItem,
    AccountMenu,
};

// Whether the world map has a newly opened world to show.
bool HomeFeatureNewWorldOpen();
