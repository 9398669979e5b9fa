#pragma once

#include "engine/device/HostDeviceConfig.h"

namespace engine {

// One fix as the platform reports it.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    double timestamp = 0.0;  // seconds since 1970-01-01 UTC
};

enum class eLocationServiceStatus { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

// Host stand-in of the phone's location service. Its source (the user's switch, how long it takes
// to start, whether it fails, the fix it gives) comes from the host settings and can be replaced;
// start-up time is counted in unscaled game time, so the virtual clock makes it deterministic.
class LocationService {
public:
    static bool isEnabledByUser();
    static void Start();
    static void Stop();
    static eLocationServiceStatus status();
    // The fix once running; zeros before.
    static LocationInfo lastData();

    static void SetSource(const HostLocationSource& source);
    // Back to the host settings and stopped.
    static void Reset();
    static const HostLocationSource& Source();
    // How often Start and Stop were called (tests).
    static int StartCount() { return s_StartCount; }
    static int StopCount() { return s_StopCount; }

private:
    static void Load();
    static inline bool s_Loaded = false;
    static inline HostLocationSource s_Source;
    static inline bool s_Started = false;
    static inline double s_StartTime = 0.0;
    static inline int s_StartCount = 0;
    static inline int s_StopCount = 0;
};

}  // namespace engine
