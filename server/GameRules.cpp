/*
 * Runs the game's own rules on the server over player records kept as JSON. Load fills the master
 * sets and seeds the shared generator before requests come in. A request that changes a player
 * goes through ChangePlayer, which maps the record to PlayerInfo and DevServerState, brings BP up
 * to the server clock, runs the caller's function, and turns the result back into text with a
 * digest beside it. ReadPlayer takes the same way in but stores nothing. The clock is UTC plus a
 * shift cached from a file, and both the BP count and the game day follow it.
 */
#include "server/GameRules.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string_view>

#include "battle/engine/BattleDataManager.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/PayServiceDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/TutorialDataManager.h"
#include "engine/core/Random.h"
#include "events/ArenaDataManager.h"
#include "events/RaidBossDataManager.h"
#include "farm/FarmDataManager.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "home/HomeDataManager.h"
#include "home/HomeLogic.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "server/PlayerDigest.h"
#include "server/Reply.h"
#include "server/ServerLog.h"
#include "social/EventDataManager.h"
#include "social/MissionDataManager.h"
#include "summon/SummonDataManager.h"
#include "title/UserDataManager.h"
#include "ui/SoundDataManager.h"

namespace game_rules {

namespace {

// Guards LoadMasters across threads: a second caller waits until the first has finished. If the
// load throws, the flag stays unset and the next Load tries again.
std::once_flag s_MastersLoaded;
// The game's generator (engine::Random) is one state for the whole process.
std::mutex s_GeneratorMutex;

// Key inside the stored record under which DevServerState sits, beside the game's own members.
// RecordText leaves it out when it carries unknown keys over, so it is not written twice.
constexpr const char* c_stateKey = "devserver";

struct SetFile {
    const char* name;
    bool (*set)(std::string_view);
};

// The name is both the file stem and the word used in the log: "Area" is read from
// master/Area.json and handed to SetMastAreaInfo.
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

// The game makes its data managers (and the holder of the clock offset) on first use; made here,
// before any request runs, they are only read afterwards.
void MakeSharedObjects() {
    AreaDataManager::Instance();
    ArenaDataManager::Instance();
    BattleDataManager::Instance();
    EventDataManager::Instance();
    FarmDataManager::Instance();
    HomeDataManager::Instance();
    ItemDataManager::Instance();
    MissionDataManager::Instance();
    MonsterDataManager::Instance();
    PayServiceDataManager::Instance();
    PlayerDataManager::Instance();
    QuestDataManager::Instance();
    RaidBossDataManager::Instance();
    SoundDataManager::Instance();
    SummonDataManager::Instance();
    TutorialDataManager::Instance();
    UserDataManager::Instance();
    GlobalMgr::GetNow();
}

// None means the file could not be opened. An empty file gives an empty string instead, so its set
// function is still called and may report a failure.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadMasters(const std::filesystem::path& devDataDir) {
    for (const SetFile& set : c_sets) {
        auto text = ReadFile(devDataDir / "master" / (std::string(set.name) + ".json"));
        if (!text) continue;
        // A set that fails is logged and the loop goes on, so one broken file does not keep the
        // others from loading.
        if (!set.set(*text))
            ServerLog::Error(std::string("rules: master set ") + set.name + " does not load");
    }
    MakeSharedObjects();
}

// A record read as the game's PlayerInfo and the server's own state.
struct Loaded {
    std::shared_ptr<PlayerInfo> player;
    DevServerState state;
};

// Gives none when either half of the record does not read.
std::optional<Loaded> FromRecord(const nlohmann::json& record) {
    // Read straight from the tree: a round trip through text costs a dump and a parse per request.
    auto player = engine::FromJsonNode<PlayerInfo>(record);
    if (!player) return std::nullopt;
    Loaded loaded{std::make_shared<PlayerInfo>(std::move(*player)), {}};
    loaded.player->ResetMasterInfo();
    auto state = record.find(c_stateKey);
    // A record without server state, or with null there, keeps the default DevServerState. State
    // that is present but unreadable fails the whole record; going on with defaults would
    // overwrite it at the next store.
    if (state != record.end() && !state->is_null()) {
        auto read = engine::FromJsonNode<DevServerState>(*state);
        if (!read) {
            ServerLog::Error("rules: the server's state of a player does not read: " + read.Error());
            return std::nullopt;
        }
        loaded.state = std::move(*read);
    }
    return loaded;
}

// BP comes back one point per HomeLogic::kBpRecoverySec, counted as the home screen counts.
void CountBP(PlayerInfo& player, DevServerState& state, std::int64_t now) {
    // A mark of 0 means BP was never counted, so this call just starts the count. A clock that
    // moved backwards counts as no time passed.
    const std::int64_t elapsed =
        state.bpCountedAt > 0 ? std::max<std::int64_t>(0, now - state.bpCountedAt) : 0;
    state.bpRecoverySec = HomeLogic::CountDownBP(player, state.bpRecoverySec, static_cast<float>(elapsed));
    if (player.bp >= player.maxBP) state.bpRecoverySec = 0.0f;
    // The mark never moves back, or the same seconds would be paid twice. Counted at 1000, then
    // the clock falls to 900 and later reads 1010: 10 seconds are credited, not 110.
    state.bpCountedAt = std::max(state.bpCountedAt, now);
}

// After a change spent or gave BP, the count covers the new gap: each point spent adds its
// interval, each point given takes one away.
void SettleBP(const PlayerInfo& player, DevServerState& state, int bpBefore) {
    if (player.bp >= player.maxBP) {
        state.bpRecoverySec = 0.0f;
        return;
    }
    // BP above the maximum has no recovery time to its name. With a maximum of 50, going from 60
    // to 48 adds two intervals, not twelve.
    const int before = std::min(bpBefore, player.maxBP);
    if (player.bp == before) return;
    // bpRecoverySec is the time until BP is full, not until the next point. Spending 3 points from
    // full sets it to three intervals; points given back shorten it, and the floor of 0 covers a
    // gift worth more than the time left.
    state.bpRecoverySec = std::max(
        0.0f, state.bpRecoverySec + static_cast<float>(before - player.bp) * HomeLogic::kBpRecoverySec);
}

}  // namespace

void Load(const std::filesystem::path& devDataDir, std::optional<unsigned> seed) {
    std::call_once(s_MastersLoaded, LoadMasters, devDataDir);
    // The optional is tested, not the number, so a seed of 0 counts as given.
    unsigned value = seed ? *seed : std::random_device{}();
    {
        auto lock = LockGenerator();
        engine::Random::InitState(value);
    }
    // Logged so that a run with a fresh value can be started again from the same seed.
    ServerLog::Info("rules: random seed " + std::to_string(value));
}

// The caller owns the lock until the returned object is destroyed. The mutex is not recursive: a
// thread that holds it must not call this or Load again.
std::unique_lock<std::mutex> LockGenerator() {
    return std::unique_lock(s_GeneratorMutex);
}

namespace {

// The last shift read, with the file stamp it was read under. The mutex guards all the fields, as
// requests on several threads ask for the time.
struct ClockShift {
    std::mutex mutex;
    std::filesystem::path file;
    // Inode as well: a test replaces the file by a rename within one clock tick.
    struct timespec mtime {};
    ino_t inode = 0;
    // No real file has size -1, so this value means nothing is cached and forces the next read.
    off_t size = -1;
    std::int64_t seconds = 0;
};

ClockShift& Shift() {
    static ClockShift s_Shift;
    return s_Shift;
}

// Calls stat each time a clock file is set, but opens the file only when its inode, size or
// modification time differs from the cached stamp.
std::int64_t ShiftSeconds() {
    ClockShift& shift = Shift();
    std::lock_guard lock(shift.mutex);
    if (shift.file.empty()) return 0;
    struct stat st {};
    if (::stat(shift.file.c_str(), &st) != 0) {
        // Forgets the stamp, so a file that comes back is read again even if its stamp is the old
        // one.
        shift.size = -1;
        return shift.seconds = 0;
    }
    if (st.st_ino == shift.inode && st.st_size == shift.size && st.st_mtim.tv_sec == shift.mtime.tv_sec &&
        st.st_mtim.tv_nsec == shift.mtime.tv_nsec)
        return shift.seconds;
    // The stamp is taken before the text is read. If the file is replaced in between, the next
    // stat differs and the file is read once more; the other order could pin an old value to a new
    // stamp.
    shift.mtime = st.st_mtim;
    shift.inode = st.st_ino;
    shift.size = st.st_size;
    std::ifstream in(shift.file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    // Trailing white space is already cut, so "3600\n" gives 3600. Leading spaces and a plus sign
    // are not accepted; a minus sign is.
    auto [ptr, err] = std::from_chars(begin, end, value);
    // Beyond a few centuries the tick arithmetic would leave the calendar.
    constexpr std::int64_t kMaxShift = 100LL * 366 * 24 * 3600;
    // The whole text must be one number: "12h" or an empty file gives 0. That 0 is cached under
    // the stamp too, so bad text is not parsed again until the file changes.
    shift.seconds = (err == std::errc() && ptr == end && value > -kMaxShift && value < kMaxShift) ? value : 0;
    return shift.seconds;
}

}  // namespace

// Dropping the cached stamp makes the next call read the new path. An empty path turns the shift
// off.
void SetClockFile(std::filesystem::path file) {
    ClockShift& shift = Shift();
    std::lock_guard lock(shift.mutex);
    shift.file = std::move(file);
    shift.size = -1;
    shift.seconds = 0;
}

engine::DateTime Now() {
    return engine::DateTime::UtcNow().AddSeconds(static_cast<double>(ShiftSeconds()));
}

std::string GameDay() {
    // Going back four hours puts the date change at 04:00 UTC: 03:59 on 2 May still gives 1 May,
    // and 04:00 gives 2 May.
    return Now().AddSeconds(-4.0 * 3600).ToString("yyyy-MM-dd");
}

std::int64_t NowSeconds() {
    return (Now().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
}

nlohmann::json ToJson(const PlayerInfo& player) {
    return nlohmann::json::parse(JsonWrapper::ToJson(player));
}

int SecondsUntilFullBP(const PlayerInfo& player, const DevServerState& state) {
    if (player.bp >= player.maxBP) return 0;
    // Rounded up, so 0.2 seconds left reads as 1 and the answer is not 0 while BP is still short.
    return static_cast<int>(std::ceil(state.bpRecoverySec));
}

namespace {

// The keys the game's record writes: every member, whatever its value.
const std::set<std::string, std::less<>>& PlayerKeys() {
    // Built once from a default PlayerInfo. This relies on the writer putting out members that
    // hold defaults; a member it left out would be taken for a foreign key and written twice.
    static const std::set<std::string, std::less<>> s_Keys = [] {
        std::set<std::string, std::less<>> keys;
        const nlohmann::json empty = ToJson(PlayerInfo{});
        for (const auto& [key, value] : empty.items()) keys.insert(key);
        return keys;
    }();
    return s_Keys;
}

// The record's text: the game's record, the server's state, and whatever else `stored` held,
// written straight out rather than through a tree.
std::string RecordText(PlayerInfo& player, const DevServerState& state, const nlohmann::json& stored) {
    // A monster's master is linked anew whenever the record is read: a stored copy would be read and
    // dropped on every request. The links are put back for the answer, which may share the monsters.
    std::vector<MasterRef<MonsterMasterInfo>> masters;
    masters.reserve(player.monsterList.size());
    for (const auto& monster : player.monsterList) {
        // An empty slot gets a null entry, so index i means the same monster in both lists when
        // the links go back.
        masters.push_back(monster ? monster->monsterMaster() : nullptr);
        if (monster) monster->monsterMaster(nullptr);
    }
    std::string text = JsonWrapper::ToJson(player);
    for (std::size_t i = 0; i < masters.size(); ++i)
        if (player.monsterList[i]) player.monsterList[i]->monsterMaster(std::move(masters[i]));
    // Text that is not an object gives an empty result, which ChangePlayer answers with c_db
    // instead of storing.
    if (text.empty() || text.back() != '}') return {};
    // The closing brace comes off so members can be appended: {"a":1} becomes {"a":1 and then
    // takes ,"devserver":... before the brace returns.
    text.pop_back();
    auto member = [&](std::string_view key, std::string_view value) {
        // A lone opening brace means no member has been written yet, so no comma is due.
        if (text.size() > 1) text += ',';
        text += nlohmann::json(key).dump();
        text += ':';
        text += value;
    };
    member(c_stateKey, engine::ToJsonText(state));
    // Keys the game's record does not hold stay as they were.
    for (const auto& [key, value] : stored.items())
        if (key != c_stateKey && !PlayerKeys().contains(key)) member(key, value.dump());
    text += '}';
    return text;
}

}  // namespace

// Returning none from the callback leaves the stored record as it was; `code` carries the reason
// out of the lambda.
int ChangePlayer(Session& session, int userID, const StateChange& change) {
    int code = 0;
    bool found =
        session.db.UpdatePlayerText(userID, [&](const nlohmann::json& record) -> std::optional<RecordWrite> {
            auto loaded = FromRecord(record);
            if (!loaded) {
                code = reply::c_db;
                return std::nullopt;
            }
            PlayerInfo& player = *loaded->player;
            CountBP(player, loaded->state, NowSeconds());
            // Taken after CountBP, so that SettleBP sees what the change itself did and not the
            // points that came back with time.
            const int bpBefore = player.bp;
            code = change(player, loaded->state);
            // A refusal also drops the BP just counted. Nothing is lost: the stored mark has not
            // moved either, so the next call counts the same seconds again.
            if (code != 0) return std::nullopt;
            SettleBP(player, loaded->state, bpBefore);
            std::string text = RecordText(player, loaded->state, record);
            if (text.empty()) {
                code = reply::c_db;
                return std::nullopt;
            }
            // Text and digest come from the same state and are handed over together, so the digest
            // matches the record it is stored with.
            return RecordWrite{std::move(text), MakeDigest(userID, player, loaded->state)};
        });
    // A code set inside the callback wins; c_uuid is left for the case where the store reports
    // failure and no code was set.
    if (!found && code == 0) return reply::c_uuid;
    return code;
}

int ChangePlayer(Session& session, const StateChange& change) {
    if (!session.user) return reply::c_uuid;
    return ChangePlayer(session, session.user->userID, change);
}

// The server state is hidden from `change` but is still counted, settled and stored.
int ChangePlayer(Session& session, const Change& change) {
    return ChangePlayer(session, [&](PlayerInfo& player, DevServerState&) { return change(player); });
}

std::optional<int> ReadPlayer(Session& session, int userID,
                              const std::function<void(PlayerInfo&, DevServerState&)>& read) {
    // The record is shared and never changed: it is mapped outside the store's lock.
    std::shared_ptr<const nlohmann::json> record = session.db.SharedPlayer(userID);
    if (!record) return std::nullopt;
    std::optional<Loaded> loaded = FromRecord(*record);
    if (!loaded) return reply::c_db;
    // Works on the mapped copy. Neither this count nor anything `read` alters is stored, so a
    // later read starts again from the same mark.
    CountBP(*loaded->player, loaded->state, NowSeconds());
    read(*loaded->player, loaded->state);
    return 0;
}

std::optional<int> ReadPlayer(Session& session, int userID, const std::function<void(PlayerInfo&)>& read) {
    return ReadPlayer(session, userID, [&](PlayerInfo& player, DevServerState&) { read(player); });
}

namespace {

// The record's text keeps whole seconds: a digest made before a write reads as one made after.
engine::DateTime WholeSeconds(engine::DateTime t) {
    // Cuts the ticks down to a full second and keeps the kind.
    return engine::DateTime(t.Ticks() - t.Ticks() % engine::TimeSpan::TicksPerSecond, t.Kind());
}

// Callback for the store to build a digest from a record; null when the record does not read. BP
// is not brought up to date here, since a digest holds none.
DigestPtr DigestOfRecord(int userID, const nlohmann::json& record) {
    std::optional<Loaded> loaded = FromRecord(record);
    if (!loaded) return nullptr;
    return MakeDigest(userID, *loaded->player, loaded->state);
}

}  // namespace

// Monsters, farms and arena records are copied into new objects, because the player's own may
// still be changed or used in the answer after the digest is made.
Digest MakeDigest(int userID, const PlayerInfo& player, const DevServerState& state) {
    auto digest = std::make_shared<PlayerDigest>();
    digest->userID = userID;
    digest->name = player.name;
    digest->rank = player.rank;
    digest->loginTime = WholeSeconds(player.loginTime);
    digest->comment = state.comment;
    if (auto lent = PlayerLogic::GetPlayerMonsterInfo(player, player.supportPlayerMonsterID))
        digest->supportMonster = std::make_shared<PlayerMonsterInfo>(*lent);
    for (const auto& farm : player.farmList) {
        if (!farm) continue;
        auto copy = std::make_shared<PlayerFarmInfo>(*farm);
        copy->verminAppearTime = WholeSeconds(copy->verminAppearTime);
        digest->farms.push_back(std::move(copy));
    }
    for (const auto& record : player.arenaEventList)
        if (record) digest->arenaEvents.push_back(std::make_shared<PlayerArenaEventInfo>(*record));
    // Empty party slots are kept as null so positions still match, unlike the farms and arena
    // records above, where empty entries are dropped.
    for (const auto& monster : player.GetArenaPartyMonsterInfoList(-1))
        digest->arenaParty.push_back(monster ? std::make_shared<PlayerMonsterInfo>(*monster) : nullptr);
    digest->raidPointEventID = state.raidPointEventID;
    digest->raidPoints = state.raidPoints;
    digest->raidEventHistory = state.raidEventHistory;
    digest->raidBosses = state.raidBosses;
    return digest;
}

Digest DigestOf(Database& db, int userID) {
    // The cast is unchecked. It holds because the digests this code hands to the store, from
    // ChangePlayer and DigestOfRecord alike, come from MakeDigest.
    return std::static_pointer_cast<const PlayerDigest>(db.Digest(userID, DigestOfRecord));
}

std::vector<Digest> RecentDigests(Database& db, int except, int limit) {
    std::vector<Digest> out;
    for (auto& [userID, digest] : db.RecentDigests(except, limit, DigestOfRecord))
        out.push_back(std::static_pointer_cast<const PlayerDigest>(digest));
    return out;
}

std::optional<nlohmann::json> RequestObject(const ApiRequest& request) {
    const std::string* text = request.form.Last("Request");
    if (!text) return std::nullopt;
    // With exceptions off, bad text yields a discarded value, which fails the object test below
    // along with arrays and plain numbers.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

std::optional<int> IntField(const ApiRequest& request, std::string_view name) {
    const std::string* text = request.form.Last(name);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole field: "12a", " 12" and values too large for an int give
    // none, while "-5" is accepted.
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace game_rules

namespace game_rules {

// The state is taken by value, so settling here leaves the caller's count alone. Called from
// inside a change, it gives the time to report without the gap being added a second time when
// ChangePlayer settles.
int SecondsUntilFullBPAfterChange(const PlayerInfo& player, DevServerState state, int bpBefore) {
    SettleBP(player, state, bpBefore);
    return SecondsUntilFullBP(player, state);
}

std::shared_ptr<PlayerMonsterInfo> AddNewMonster(PlayerInfo& player, int monsterID) {
    auto master = MonsterLogic::GetMonsterMasterInfo(monsterID);
    if (!master) return nullptr;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    if (!rarity) return nullptr;
    // One above the highest id held, so gaps are not filled: 1, 2 and 5 give 6, and an empty box
    // gives 1.
    int nextID = 1;
    for (const auto& monster : player.monsterList)
        if (monster) nextID = std::max(nextID, monster->playerMonsterID + 1);
    auto monster = PlayerLogic::CreatePlayerMonsterInfo(player.userID, nextID, 1, *master, *rarity);
    if (monster) player.AddMonsterInfo(monster);
    return monster;
}

}  // namespace game_rules
