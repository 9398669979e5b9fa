#include "server/GameRules.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "data/PlayerInfo.h"
#include "engine/core/Random.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSets.h"
#include "server/Reply.h"
#include "server/ServerLog.h"

namespace game_rules {

namespace {

std::mutex s_Mutex;
bool s_Loaded = false;

struct SetFile {
    const char* name;
    bool (*set)(std::string_view);
};

const SetFile c_sets[] = {
    {"Area", SetMastAreaInfo},         {"Arena", SetMastArenaInfo},
    {"Battle", SetMastBattleInfo},     {"Event", SetMastEventInfo},
    {"Farm", SetMastFarmInfo},         {"Home", SetMastHomeInfo},
    {"Item", SetMastItemInfo},         {"Mission", SetMastMissionInfo},
    {"Monster", SetMastMonsterInfo},   {"PayService", SetMastPayServiceInfo},
    {"Player", SetMastPlayerInfo},     {"Quest", SetMastQuestInfo},
    {"RaidBoss", SetMastRaidBossInfo}, {"Sound", SetMastSoundInfo},
    {"Summon", SetMastSummonInfo},     {"Tutorial", SetMastTutorialInfo},
    {"User", SetMastUserInfo},
};

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::shared_ptr<PlayerInfo>> FromJson(const nlohmann::json& record) {
    auto player = JsonWrapper::ToObject<PlayerInfo>(record.dump());
    if (!player) return std::nullopt;
    auto shared = std::make_shared<PlayerInfo>(std::move(*player));
    shared->ResetMasterInfo();
    return shared;
}

}  // namespace

void Load(const std::filesystem::path& devDataDir, std::optional<unsigned> seed) {
    std::lock_guard lock(s_Mutex);
    unsigned value = seed ? *seed : std::random_device{}();
    engine::Random::InitState(value);
    std::string line = "rules: random seed ";
    line += std::to_string(value);
    ServerLog::Info(line);
    if (s_Loaded) return;
    s_Loaded = true;
    for (const SetFile& set : c_sets) {
        auto text = ReadFile(devDataDir / "master" / (std::string(set.name) + ".json"));
        if (!text) continue;
        if (!set.set(*text))
            ServerLog::Error(std::string("rules: master set ") + set.name + " does not load");
    }
}

nlohmann::json ToJson(const PlayerInfo& player) {
    return nlohmann::json::parse(JsonWrapper::ToJson(player));
}

int ChangePlayer(Session& session, const std::function<int(PlayerInfo&)>& change) {
    if (!session.user) return reply::c_uuid;
    int code = 0;
    bool found = session.db.UpdatePlayer(session.user->userID, [&](nlohmann::json& record) {
        std::lock_guard lock(s_Mutex);
        auto player = FromJson(record);
        if (!player) {
            code = reply::c_db;
            return false;
        }
        code = change(**player);
        if (code != 0) return false;
        nlohmann::json updated = ToJson(**player);
        // What the game's record does not hold (the server's own side state: present box,
        // friends, ...) stays as it was.
        for (auto& [key, value] : record.items())
            if (!updated.contains(key)) updated[key] = std::move(value);
        record = std::move(updated);
        return true;
    });
    if (!found && code == 0) return reply::c_uuid;
    return code;
}

std::optional<int> ReadPlayer(Session& session, int userID, const std::function<void(PlayerInfo&)>& read) {
    auto record = session.db.LoadPlayer(userID);
    if (!record) return std::nullopt;
    std::lock_guard lock(s_Mutex);
    auto player = FromJson(*record);
    if (!player) return reply::c_db;
    read(**player);
    return 0;
}

std::optional<nlohmann::json> RequestObject(const ApiRequest& request) {
    const std::string* text = request.form.Last("Request");
    if (!text) return std::nullopt;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

std::optional<int> IntField(const ApiRequest& request, std::string_view name) {
    const std::string* text = request.form.Last(name);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace game_rules
