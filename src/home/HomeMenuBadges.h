#pragma once

// The home menu's badge counts: they outlive the home scene, for the run.
struct HomeMenuBadges {
    int total = 0;
    int present = 0;
    int friends = 0;
    int mission = 0;

    void Recount() { total = present + friends + mission; }
};
