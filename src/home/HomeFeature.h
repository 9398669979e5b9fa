#pragma once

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
    Friends,
    Missions,
    HomeMenu,
    MenuItem,
    AccountMenu,
};

// Whether the world map has a newly opened world to show (the world map is not built yet: none).
bool HomeFeatureNewWorldOpen();
