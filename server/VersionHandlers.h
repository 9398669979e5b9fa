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
//
// The master version follows the served master sets as well: the file's verMaster is the least
// it answers, and whenever the sets' bytes differ from those it last saw (a regeneration, an edit)
// it answers one more than before, so devices fetch the new sets. What it last saw is kept in
// `masterStateFile` (the digest of the sets and the version it gave them) across starts.
class VersionSource {
public:
    explicit VersionSource(std::filesystem::path file, std::filesystem::path masterDir = {},
                           std::filesystem::path masterStateFile = {})
        : m_File(std::move(file)),
          m_MasterDir(std::move(masterDir)),
          m_MasterStateFile(std::move(masterStateFile)) {}

    // The current document; an unreadable file keeps the last good one (or the defaults).
    nlohmann::ordered_json Current();
    int MasterVer();
    int FileVer() { return Current().value("verFile", 1); }

private:
    // The version the sets' current bytes have been given; 0 without a master folder.
    int DerivedMasterVer(int fileVer);

    std::mutex m_Mutex;
    std::filesystem::path m_File;
    std::optional<std::filesystem::file_time_type> m_Stamp;
    nlohmann::ordered_json m_Doc = nlohmann::ordered_json::object();

    std::mutex m_MasterMutex;
    std::filesystem::path m_MasterDir;
    std::filesystem::path m_MasterStateFile;
    std::string m_MasterStamps;  // of the set files when last read
    std::string m_MasterDigest;
    int m_DerivedVer = 0;
};

// "Game/Version/ServerCheck.php", the seventeen "Game/Version/GetMast<Set>Info.php" sets from
// <devdata>/master/<Set>.json, and the stale-version answers of every request with common fields.
// The lowest accepted application version (verApp) is the router's own, from the command line.
void RegisterVersionHandlers(Router& router, VersionSource& versions, const std::filesystem::path& devDataDir,
                             int minServerVer);
