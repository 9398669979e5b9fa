#include "server/VersionHandlers.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "server/Reply.h"

namespace {

constexpr const char* kSets[] = {"Area",   "Arena",   "Battle",     "Event",    "Farm",     "Home",
                                 "Item",   "Monster", "Player",     "Quest",    "RaidBoss", "Sound",
                                 "Summon", "Mission", "PayService", "Tutorial", "User"};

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
    if (!ec && (!m_Stamp || *m_Stamp != stamp)) {
        m_Stamp = stamp;
        if (auto text = ReadFile(m_File)) {
            auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
            if (!doc.is_discarded() && doc.is_object()) m_Doc = std::move(doc);
        }
    }
    return m_Doc;
}

void RegisterVersionHandlers(Router& router, VersionSource& versions, const std::filesystem::path& devDataDir,
                             int minServerVer) {
    router.Register("Game/Version/ServerCheck.php", Router::eFields::OwnOnly,
                    [&versions, minServerVer](const ApiRequest&, Session&) {
                        nlohmann::ordered_json doc = versions.Current();
                        reply::Json out{{"Error", 0},
                                        {"verFile", doc.value("verFile", 1)},
                                        {"verMaster", doc.value("verMaster", 1)},
                                        {"verApp", minServerVer},
                                        {"asbList", doc.value("asbList", reply::Json::array())},
                                        {"fileList", doc.value("fileList", reply::Json::array())},
                                        {"urls", doc.value("urls", reply::Json::array())}};
                        return reply::Text(out);
                    });

    for (const char* set : kSets) {
        std::filesystem::path file = devDataDir / "master" / (std::string(set) + ".json");
        router.Register(std::string("Game/Version/GetMast") + set + "Info.php",
                        Router::eFields::CommonBeforeLogin, [file](const ApiRequest&, Session&) {
                            // A set without demo data answers with no lists at all.
                            return ReadFile(file).value_or(reply::Text(reply::Json{{"Error", 0}}));
                        });
    }

    router.SetVersionCheck([&versions](const CommonFields& common) -> std::optional<std::string> {
        if (common.fileVerVer >= 0 && common.fileVerVer != versions.FileVer())
            return reply::ServerError("file_ver");
        if (common.masterVer >= 0 && common.masterVer != versions.MasterVer())
            return reply::ServerError("master_ver");
        return std::nullopt;
    });
}
