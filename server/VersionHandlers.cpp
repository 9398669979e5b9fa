/*
 * Answers version checks and serves the master sets from JSON files that may change while the
 * server runs. VersionSource caches the version document and derives a master version from the
 * sets' content; the handlers and the router's version check ask it on each request. The document
 * and the derived version have a mutex each, and MasterVer has released the first before it takes
 * the second. The router's callbacks hold a reference to the VersionSource, which must outlive
 * them.
 */
#include "server/VersionHandlers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "engine/crypto/Digest.h"
#include "engine/io/PrivateFiles.h"
#include "server/Reply.h"
#include "server/ServerLog.h"

namespace {

// Drives the change check, the digest and the routes alike. Names and order are part of the
// digest, so editing this list raises the master version just as a changed set does.
constexpr const char* kSets[] = {"Area",   "Arena",   "Battle",     "Event",    "Farm",     "Home",
                                 "Item",   "Monster", "Player",     "Quest",    "RaidBoss", "Sound",
                                 "Summon", "Mission", "PayService", "Tutorial", "User"};

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

nlohmann::ordered_json VersionSource::Current() {
    std::lock_guard lock(m_Mutex);
    std::error_code ec;
    auto stamp = std::filesystem::last_write_time(m_File, ec);
    // Any different time counts, not just a later one, so putting back an older copy is noticed
    // too. When the time cannot be read, the document in memory stays.
    if (!ec && (!m_Stamp || *m_Stamp != stamp)) {
        m_Stamp = stamp;
        if (auto text = ReadFile(m_File)) {
            // With false as the last argument a syntax error gives a discarded value instead of an
            // exception, and m_Doc is replaced only by a whole object.
            auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
            if (!doc.is_discarded() && doc.is_object()) m_Doc = std::move(doc);
        }
    }
    return m_Doc;
}

// The larger of the two wins: with 10 in the file and 6 derived from the sets the answer is 10.
int VersionSource::MasterVer() {
    const int fileVer = Current().value("verMaster", 1);
    return std::max(fileVer, DerivedMasterVer(fileVer));
}

int VersionSource::DerivedMasterVer(int fileVer) {
    if (m_MasterDir.empty()) return 0;
    std::lock_guard lock(m_MasterMutex);
    // The sets are read again only when a file's time or size moved.
    std::string stamps;
    for (const char* set : kSets) {
        std::error_code ec;
        const auto path = m_MasterDir / (std::string(set) + ".json");
        const auto time = std::filesystem::last_write_time(path, ec);
        const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
        // A missing set adds "0:0;", so its appearing or going away changes the string as well.
        stamps += std::to_string(ec ? 0 : time.time_since_epoch().count()) + ":" + std::to_string(size) + ";";
    }
    if (stamps == m_MasterStamps && m_DerivedVer > 0) return m_DerivedVer;
    m_MasterStamps = stamps;

    std::string bytes;
    for (const char* set : kSets) {
        // The name and the zero bytes mark where each set starts and ends, so content moved from
        // one set to the next changes the digest. A missing set counts as an empty one.
        bytes += set;
        bytes += '\0';
        bytes += ReadFile(m_MasterDir / (std::string(set) + ".json")).value_or("");
        bytes += '\0';
    }
    auto digest = engine::Digest::Sha256(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    const std::string hex = digest ? engine::Digest::ToHex(*digest) : std::string();

    // The kept state is read only while no version has been derived in this run; afterwards the
    // members are the newer record.
    if (m_DerivedVer == 0 && !m_MasterStateFile.empty())
        if (auto kept = ReadFile(m_MasterStateFile)) {
            auto state = nlohmann::json::parse(*kept, nullptr, false);
            if (state.is_object()) {
                m_MasterDigest = state.value("digest", "");
                m_DerivedVer = state.value("verMaster", 0);
            }
        }
    // A file rewritten with the same bytes gets this far because its time moved, but it keeps its
    // version.
    if (hex == m_MasterDigest && m_DerivedVer > 0) return m_DerivedVer;
    // Sets seen for the first time take the file's version; changed ones the next.
    m_DerivedVer = m_MasterDigest.empty() ? fileVer : std::max(fileVer, m_DerivedVer) + 1;
    m_MasterDigest = hex;
    if (!m_MasterStateFile.empty()) {
        const std::string text = nlohmann::json{{"digest", hex}, {"verMaster", m_DerivedVer}}.dump();
        // Written beside the state file and renamed over it, so a stop midway leaves the earlier
        // state readable. A failed save is only logged; the new version still holds for this run.
        const auto temp = m_MasterStateFile.string() + ".new";
        const int fd = engine::PrivateFiles::OpenForWriting(temp, O_WRONLY | O_TRUNC);
        const bool written = fd >= 0 && engine::PrivateFiles::WriteAll(fd, text.data(), text.size()) == 0;
        if (fd >= 0) ::close(fd);
        std::error_code ec;
        if (written) std::filesystem::rename(temp, m_MasterStateFile, ec);
        if (!written || ec) ServerLog::Error("versions: the master version cannot be kept");
    }
    ServerLog::Info("versions: the master sets are version " + std::to_string(m_DerivedVer));
    return m_DerivedVer;
}

void RegisterVersionHandlers(Router& router, VersionSource& versions, const std::filesystem::path& devDataDir,
                             int minServerVer) {
    router.Register("Game/Version/ServerCheck.php", Router::eFields::OwnOnly,
                    [&versions, minServerVer](const ApiRequest&, Session&) {
                        // A copy, so the fields read from it belong to one state of the file even
                        // if another request reloads it meanwhile.
                        nlohmann::ordered_json doc = versions.Current();
                        reply::Json out{{"Error", 0},
                                        {"verFile", doc.value("verFile", 1)},
                                        {"verMaster", versions.MasterVer()},
                                        {"verApp", minServerVer},
                                        {"asbList", doc.value("asbList", reply::Json::array())},
                                        {"fileList", doc.value("fileList", reply::Json::array())},
                                        {"urls", doc.value("urls", reply::Json::array())}};
                        return reply::Text(out);
                    });

    for (const char* set : kSets) {
        // For "Area" this pairs master/Area.json with Game/Version/GetMastAreaInfo.php. The
        // handler keeps its own copy of the path and reads the file at each request, so edits show
        // without a restart.
        std::filesystem::path file = devDataDir / "master" / (std::string(set) + ".json");
        router.Register(std::string("Game/Version/GetMast") + set + "Info.php",
                        Router::eFields::CommonBeforeLogin, [file](const ApiRequest&, Session&) {
                            // A set without demo data answers with no lists at all.
                            return ReadFile(file).value_or(reply::Text(reply::Json{{"Error", 0}}));
                        });
    }

    // A negative number skips its comparison. Any difference is refused, a higher number included:
    // a client at 7 while the server is at 6 gets "master_ver". When both are stale, "file_ver" is
    // answered first.
    router.SetVersionCheck([&versions](const CommonFields& common) -> std::optional<std::string> {
        if (common.fileVerVer >= 0 && common.fileVerVer != versions.FileVer())
            return reply::ServerError("file_ver");
        if (common.masterVer >= 0 && common.masterVer != versions.MasterVer())
            return reply::ServerError("master_ver");
        return std::nullopt;
    });
}
