#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace engine {

// What the host stand-ins of the phone's services report when nobody scripts them: read once
// from the packed "Config/HostDevice" resource (all defaults when it is missing).
struct HostLocationSource {
    bool enabled = true;      // the user's location switch
    float startupSec = 1.0f;  // time the service reports "initialising"; below 0: for ever
    bool fails = false;       // ends in "failed" instead of "running"
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    double horizontalAccuracy = 0.0;
    double verticalAccuracy = 0.0;
    FIELDS(enabled, startupSec, fails, latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy)
};

struct HostDeviceConfig {
    HostLocationSource location;
    float moviePlaySec = 0.0f;               // a movie "plays" this long; 0 ends it at once
    std::string pushToken;                   // reported by the push stand-in; empty: none
    std::vector<std::string> installedApps;  // package ids that have a launch intent
    FIELDS(location, moviePlaySec, pushToken, installedApps)

    static const HostDeviceConfig& Get();
};

}  // namespace engine
