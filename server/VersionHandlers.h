#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/Router.h"

// The versions the server announces (application, master data, file list), the pre-download
// lists and the store links, from a JSON file read again whenever it changes, so a test can bump
// a version while the server runs.
class VersionSource {
public:
    explicit VersionSource(std::filesystem::path file) : m_File(std::move(file)) {}

    // The current document; an unreadable file keeps the last good one (or the defaults).
    nlohmann::ordered_json Current();
    int MasterVer() { return Current().value("verMaster", 1); }
    int FileVer() { return Current().value("verFile", 1); }

private:
    std::mutex m_Mutex;
    std::filesystem::path m_File;
    std::optional<std::filesystem::file_time_type> m_Stamp;
    nlohmann::ordered_json m_Doc = nlohmann::ordered_json::object();
};

// "Game/Version/ServerCheck.php", the seventeen "Game/Version/GetMast<Set>Info.php" sets from
// <devdata>/master/<Set>.json, and the stale-version answers of every request with common fields.
// The lowest accepted application version (verApp) is the router's own, from the command line.
void RegisterVersionHandlers(Router& router, VersionSource& versions, const std::filesystem::path& devDataDir,
                             int minServerVer);
