/*
 * Simulates a location service without any timer. Start notes the time, status works out the state
 * from the time passed whenever it is asked, and lastData builds a fix only while that state is
 * Running. The source is loaded on first use unless SetSource has given one, and all state is
 * static.
 */
#include "engine/device/LocationService.h"

#include <chrono>

#include "engine/core/Time.h"

namespace engine {

void LocationService::Load() {
    if (s_Loaded) return;
    s_Loaded = true;
    s_Source = HostDeviceConfig::Get().location;
}

const HostLocationSource& LocationService::Source() {
    Load();
    return s_Source;
}

void LocationService::SetSource(const HostLocationSource& source) {
    // Marked as loaded so that a later Load does not overwrite the given source with the host
    // settings.
    s_Loaded = true;
    s_Source = source;
}

void LocationService::Reset() {
    // Clearing the flag makes the Load below fetch the host settings again in place of a replaced
    // source.
    s_Loaded = false;
    s_Started = false;
    s_StartCount = 0;
    s_StopCount = 0;
    Load();
}

bool LocationService::isEnabledByUser() {
    return Source().enabled;
}

void LocationService::Start() {
    ++s_StartCount;
    // The attempt is counted even when the user's switch is off.
    if (!isEnabledByUser()) return;
    s_Started = true;
    // Starting again while running begins the start-up wait anew.
    s_StartTime = Time::unscaledTime();
}

void LocationService::Stop() {
    ++s_StopCount;
    s_Started = false;
}

eLocationServiceStatus LocationService::status() {
    if (!s_Started) return eLocationServiceStatus::Stopped;
    const HostLocationSource& src = Source();
    // With startupSec 1 and a start at 10.0, the state is Initializing at 10.5 and Running or
    // Failed from 11.0.
    if (src.startupSec < 0.0f || Time::unscaledTime() - s_StartTime < src.startupSec)
        return eLocationServiceStatus::Initializing;
    return src.fails ? eLocationServiceStatus::Failed : eLocationServiceStatus::Running;
}

LocationInfo LocationService::lastData() {
    if (status() != eLocationServiceStatus::Running) return {};
    const HostLocationSource& src = Source();
    LocationInfo info;
    info.latitude = static_cast<float>(src.latitude);
    info.longitude = static_cast<float>(src.longitude);
    info.altitude = static_cast<float>(src.altitude);
    info.horizontalAccuracy = static_cast<float>(src.horizontalAccuracy);
    info.verticalAccuracy = static_cast<float>(src.verticalAccuracy);
    info.timestamp =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return info;
}

}  // namespace engine
