#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The user's folders, after the XDG base directory rules, each with the application's own folder
// appended. A folder is created when it is asked for; the application's own folder is the owner's
// alone (0700).
class Paths {
public:
    enum class eFolder { Data, Cache, Config };

    static constexpr std::string_view c_applicationFolder = "vandrel";

    // $XDG_DATA_HOME, else ~/.local/share; + "/vandrel".
    static std::filesystem::path UserDataFolder() { return Folder(eFolder::Data); }
    // $XDG_CACHE_HOME, else ~/.cache; + "/vandrel".
    static std::filesystem::path UserCacheFolder() { return Folder(eFolder::Cache); }
    // $XDG_CONFIG_HOME, else ~/.config; + "/vandrel".
    static std::filesystem::path UserConfigFolder() { return Folder(eFolder::Config); }

    // The folder, created if missing. A folder that cannot be created is logged and its path is
    // returned anyway, so the caller's own open reports the failure.
    static std::filesystem::path Folder(eFolder folder);

    // Replaces the root of one folder (the application folder is still appended); an empty path
    // returns to the environment. For tests and tools.
    static void SetOverride(eFolder folder, std::filesystem::path root);
    static void ClearOverrides();

    // Whether a single file name from outside stays inside the folder it is put in: not empty, not
    // "." or "..", no '/', no '\\' (a separator elsewhere), no NUL. With no '/' it cannot be
    // absolute either.
    static bool IsSafeFileName(std::string_view name);
};

}  // namespace engine
