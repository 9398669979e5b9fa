#pragma once

#include <string>
#include <vector>

namespace engine {

// Host stand-in of the phone's app launching: which packages are installed (host settings, or set
// by a test) and the view intents started, recorded in order. Nothing is launched.
class AppIntents {
public:
    // Whether the package manager has a launch intent for the package, i.e. it is installed.
    static bool HasLaunchIntent(const std::string& packageId);
    // Starts a view intent for the address from the current activity.
    static void StartViewIntent(const std::string& uri);

    static void SetInstalledPackages(std::vector<std::string> packageIds);
    static const std::vector<std::string>& ViewIntents() { return s_ViewIntents; }
    // Back to the host settings, nothing started.
    static void Reset();

private:
    static const std::vector<std::string>& Installed();
    static inline bool s_Loaded = false;
    static inline std::vector<std::string> s_Installed;
    static inline std::vector<std::string> s_ViewIntents;
};

}  // namespace engine
