#pragma once

// The player-side keys of the key-value store.
class PlayerDataStoreAccessor {
public:
    static constexpr const char* SkipModeFlagKey = "SkipModeFlag";

    // On only when the key is present and its int is not 0.
    static bool LoadSkipModeFlag();
    static void SaveSkipModeFlag(bool skipModeFlag);
};
