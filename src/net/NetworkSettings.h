#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "net/NetworkMgr.h"

// Where each server type lives, which type this run uses and which CA the client trusts. Read
// from the packed "Config/Servers" resource; the command line may override any of it.
class NetworkSettings {
public:
    struct Urls {
        std::string urlTop;    // game server and web pages, no trailing slash
        std::string dlUrlTop;  // download server
    };

    static const Urls& Get(NetworkMgr::eServerType type);
    static NetworkMgr::eServerType ServerType();
    static const std::string& CAFile();

    static void OverrideServerType(NetworkMgr::eServerType type);
    static void OverrideUrls(NetworkMgr::eServerType type, std::string urlTop, std::string dlUrlTop);
    static void OverrideCAFile(std::string path);

    // "Offline", "Localhost", ... as in the settings file; none for any other text.
    static std::optional<NetworkMgr::eServerType> ParseServerType(std::string_view name);

    // Back to the packed settings (tests).
    static void Reset();

private:
    struct State {
        bool loaded = false;
        NetworkMgr::eServerType serverType = NetworkMgr::eServerType::Release;
        std::string caFile;
        std::array<Urls, 5> urls;
    };
    static State& Loaded();
    static State& Storage();
};
