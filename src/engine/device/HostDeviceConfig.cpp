/*
 * Reads the host device settings from a packed JSON text into one shared object that every caller
 * of Get receives.
 */
#include "engine/device/HostDeviceConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {

const HostDeviceConfig& HostDeviceConfig::Get() {
    // Initialised on the first call only, so a missing or unreadable text leaves the defaults for
    // the whole run.
    static const HostDeviceConfig s_Config = [] {
        HostDeviceConfig config;
        auto text = Resources::LoadText("Config/HostDevice");
        if (!text) return config;
        auto read = FromJsonText<HostDeviceConfig>(*text);
        if (!read) {
            Log::Error("host device settings are not readable: " + read.Error());
            return config;
        }
        return std::move(read).Value();
    }();
    return s_Config;
}

}  // namespace engine
