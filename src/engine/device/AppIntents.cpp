/*
 * Answers whether a package is installed from a list that is copied from the host settings on
 * first use or set directly, and keeps each requested view address in order besides logging it.
 */
#include "engine/device/AppIntents.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/HostDeviceConfig.h"

namespace engine {

const std::vector<std::string>& AppIntents::Installed() {
    if (!s_Loaded) {
        s_Loaded = true;
        s_Installed = HostDeviceConfig::Get().installedApps;
    }
    return s_Installed;
}

bool AppIntents::HasLaunchIntent(const std::string& packageId) {
    const auto& installed = Installed();
    return !packageId.empty() && std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

void AppIntents::StartViewIntent(const std::string& uri) {
    s_ViewIntents.push_back(uri);
    Log::Info("view intent requested: " + uri);
}

void AppIntents::SetInstalledPackages(std::vector<std::string> packageIds) {
    // Counts as loaded, so the next query keeps this list instead of reading the host settings
    // over it.
    s_Loaded = true;
    s_Installed = std::move(packageIds);
}

void AppIntents::Reset() {
    s_Loaded = false;
    s_Installed.clear();
    s_ViewIntents.clear();
}

}  // namespace engine
