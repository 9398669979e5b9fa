/*
 * Loads the settings lazily into one static object and hands out references to it. Override and a
 * reload after Reset write to that same object, so a reference taken earlier sees the new values.
 */
#include "device/DeviceSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "frame/JsonWrapper.h"

namespace {

struct SettingsFile {
    std::string communityPackageId;
    std::string communityDeepLink;
    std::string communityLandingPage;
    FIELDS(communityPackageId, communityDeepLink, communityLandingPage)
};

}  // namespace

DeviceSettings::Values& DeviceSettings::Storage() {
    static Values s_Values;
    return s_Values;
}

const DeviceSettings::Values& DeviceSettings::Get() {
    Values& v = Storage();
    if (s_Loaded) return v;
    // Set before the load is tried, so a missing or unreadable resource is logged once and empty
    // values are returned until Reset or Override.
    s_Loaded = true;
    v = {};
    auto text = engine::Resources::LoadText("Config/Device");
    if (!text) {
        engine::Log::Error(
            "device settings \"Config/Device\" are missing; outside services cannot be opened");
        return v;
    }
    auto file = JsonWrapper::ToObject<SettingsFile>(*text);
    if (!file) {
        engine::Log::Error("device settings are not readable: " + file.Error());
        return v;
    }
    v = Values{file->communityPackageId, file->communityDeepLink, file->communityLandingPage};
    return v;
}

void DeviceSettings::Override(Values values) {
    s_Loaded = true;
    Storage() = std::move(values);
}

void DeviceSettings::Reset() {
    // Only the flag is cleared; the old values stay until the next Get empties and reloads them.
    s_Loaded = false;
}
