/*
 * Loads the server table on first use and serves it from one static State. Getters and overrides
 * both go through Loaded, so the packed file has been read before an override is stored and cannot
 * overwrite it later. Entries that fail a check are skipped, and missing or unreadable settings
 * leave the defaults, Release without URLs. Reset puts a fresh State in place, so the next access
 * reads the resource again.
 */
#include "net/NetworkSettings.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "frame/JsonWrapper.h"

namespace {

struct ServerEntry {
    std::string type;
    std::string urlTop;
    std::string dlUrlTop;
    FIELDS(type, urlTop, dlUrlTop)
};

struct SettingsFile {
    std::string serverType = "Release";
    std::string caFile;
    std::vector<ServerEntry> servers;
    FIELDS(serverType, caFile, servers)
};

// The order must follow eServerType, because ParseServerType casts the index to the enum: "ExDev"
// is found at 3.
constexpr const char* kTypeNames[] = {"Offline", "Localhost", "VeskDev", "ExDev", "Release"};

bool IsHttps(const std::string& url) {
    // Starting rfind at position 0 allows a match only at the very beginning, which makes this a
    // case-sensitive prefix test.
    return url.rfind("https://", 0) == 0;
}

}  // namespace

std::optional<NetworkMgr::eServerType> NetworkSettings::ParseServerType(std::string_view name) {
    for (int i = 0; i < 5; ++i)
        if (name == kTypeNames[i]) return static_cast<NetworkMgr::eServerType>(i);
    return std::nullopt;
}

NetworkSettings::State& NetworkSettings::Storage() {
    static State s_State;
    return s_State;
}

NetworkSettings::State& NetworkSettings::Loaded() {
    State& s = Storage();
    if (s.loaded) return s;
    // Set before the reading, so a failed load is reported once and not repeated on each access.
    s.loaded = true;
    auto text = engine::Resources::LoadText("Config/Servers");
    if (!text) {
        engine::Log::Error(
            "server settings \"Config/Servers\" are missing; every server type is unreachable");
        return s;
    }
    auto file = JsonWrapper::ToObject<SettingsFile>(*text);
    if (!file) {
        engine::Log::Error("server settings are not readable: " + file.Error());
        return s;
    }
    // An unknown name leaves the type at Release.
    if (auto type = ParseServerType(file->serverType)) s.serverType = *type;
    s.caFile = file->caFile;
    for (const ServerEntry& e : file->servers) {
        auto type = ParseServerType(e.type);
        if (!type || *type == NetworkMgr::eServerType::Offline) continue;
        // The game and download servers are reached over TLS only.
        if (!IsHttps(e.urlTop) || !IsHttps(e.dlUrlTop)) {
            engine::Log::Error("server settings: " + e.type + " must use https URLs");
            continue;
        }
        // When a type is listed twice, the later valid entry wins.
        s.urls[static_cast<size_t>(*type)] = Urls{e.urlTop, e.dlUrlTop};
    }
    return s;
}

const NetworkSettings::Urls& NetworkSettings::Get(NetworkMgr::eServerType type) {
    static const Urls s_None;
    // A negative value becomes a huge size_t, so the one comparison catches both ends of the
    // range; s_None then gives the returned reference something lasting to refer to.
    auto i = static_cast<size_t>(type);
    return i < 5 ? Loaded().urls[i] : s_None;
}

NetworkMgr::eServerType NetworkSettings::ServerType() {
    return Loaded().serverType;
}

const std::string& NetworkSettings::CAFile() {
    return Loaded().caFile;
}

void NetworkSettings::OverrideServerType(NetworkMgr::eServerType type) {
    Loaded().serverType = type;
}

void NetworkSettings::OverrideUrls(NetworkMgr::eServerType type, std::string urlTop, std::string dlUrlTop) {
    auto i = static_cast<size_t>(type);
    if (i == 0 || i >= 5) return;  // Offline has no server
    while (!urlTop.empty() && urlTop.back() == '/') urlTop.pop_back();
    while (!dlUrlTop.empty() && dlUrlTop.back() == '/') dlUrlTop.pop_back();
    // With trailing slashes removed, the "/" added by NetworkMgr::ConvertFullURL stays single.
    Loaded().urls[i] = Urls{std::move(urlTop), std::move(dlUrlTop)};
}

void NetworkSettings::OverrideCAFile(std::string path) {
    Loaded().caFile = std::move(path);
}

void NetworkSettings::Reset() {
    Storage() = State();
}
