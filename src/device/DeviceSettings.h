#pragma once

#include <string>

// Addresses of the outside services the device wrappers open, read once from the packed
// "Config/Device" resource; tests may replace them.
class DeviceSettings {
public:
    struct Values {
        std::string communityPackageId;    // the community service's Android app
        std::string communityDeepLink;     // its link to a game's community page
        std::string communityLandingPage;  // its web page for the game; "{0}" takes the game's page id
    };

    static const Values& Get();
    static void Override(Values values);
    // Back to the packed settings.
    static void Reset();

private:
    static Values& Storage();
    static inline bool s_Loaded = false;
};
