/*
 * Finds the user's data, cache and config folders and tries to create them before handing out
 * their paths. Folder asks Root for the base, appends the application's name, creates what is
 * missing and then closes the result to other accounts. Root tries an override first, then the
 * environment variable, then a path under the home folder. The overrides are the only state kept
 * between calls, behind one mutex; the environment is read again on each lookup.
 */
#include "engine/io/Paths.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/PrivateFiles.h"

namespace engine {

namespace {

struct FolderRule {
    const char* variable;
    const char* homeRelative;
};

// Indexed by the value of Paths::eFolder, as s_overrides is, so the rows must stay in the order
// Data, Cache, Config.
constexpr std::array<FolderRule, 3> c_rules = {{
    {"XDG_DATA_HOME", ".local/share"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_CONFIG_HOME", ".config"},
}};

std::mutex s_overrideMutex;
std::array<std::filesystem::path, 3> s_overrides;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    // No usable $HOME (a service or a stripped environment): ask the user database.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, and 16384 bytes are used then.
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        // pw_dir points into buffer, so it has to be copied into the returned path before buffer
        // is destroyed.
        return found->pw_dir;
    }
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    Log::Warning("Paths: no home folder; using " + temp.string());
    return temp;
}

std::filesystem::path Root(Paths::eFolder folder) {
    const auto index = static_cast<size_t>(folder);
    {
        // Held while the path is copied out, so a SetOverride on another thread cannot change it
        // halfway.
        std::lock_guard lock(s_overrideMutex);
        if (!s_overrides[index].empty()) return s_overrides[index];
    }
    // Only an absolute value counts; a relative one is ignored as the base directory rules say.
    const FolderRule& rule = c_rules[index];
    if (const char* value = std::getenv(rule.variable); value != nullptr && value[0] == '/') return value;
    return HomeFolder() / rule.homeRelative;
}

}  // namespace

std::filesystem::path Paths::Folder(eFolder folder) {
    std::filesystem::path path = Root(folder) / c_applicationFolder;
    if (Result<> made = PrivateFiles::CreateFolders(path); !made) {
        Log::Warning("Paths: " + made.Error());
        return path;
    }
    // The application's own folder holds the player's data: closed to others even when an older
    // build made it open.
    ::chmod(path.c_str(), PrivateFiles::kFolderMode);
    return path;
}

void Paths::SetOverride(eFolder folder, std::filesystem::path root) {
    std::lock_guard lock(s_overrideMutex);
    s_overrides[static_cast<size_t>(folder)] = std::move(root);
}

void Paths::ClearOverrides() {
    std::lock_guard lock(s_overrideMutex);
    for (auto& root : s_overrides) root.clear();
}

bool Paths::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length of 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
