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
    Friends,
    Missions,
    HomeMenu,
    MenuItem,
    AccountMenu,
};

// Whether the world map has a newly opened world to show (the world map is not built yet: none).
bool HomeFeatureNewWorldOpen();

// Shows the "not yet available" message over whatever is open; onClosed runs when it is confirmed.
void HomeFeatureShowNotYetAvailable(std::function<void()> onClosed);
