#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"
#include "server/DevServerState.h"
#include "server/Router.h"

class PlayerInfo;
struct PlayerMonsterInfo;

// The game's own rules on the server: the master sets of the devdata folder loaded once into the
// game's data managers, the players' records read as the game's PlayerInfo, and the generator
// seeded once for the run.
//
// After Load the masters are only read, so rule calls need no lock of their own; a player's record
// is changed under the store's lock. What stays shared is the game's one random generator: a rule
// call that draws holds LockGenerator().
namespace game_rules {

// Feature codes of the paths that change a player.
inline constexpr int c_invalid = 10001;    // the request names something the player does not hold
inline constexpr int c_shortGold = 10002;  // too little gold
inline constexpr int c_shortItem = 10003;  // too few of an item
inline constexpr int c_refused = 10004;    // the rules refused (wrong item kind, full, broken masters)

// Loads <devdata>/master/*.json (a set without a file stays empty) and seeds the generator with
// `seed`, or a fresh value. The masters load once per process; later calls only reseed.
void Load(const std::filesystem::path& devDataDir, std::optional<unsigned> seed);

// Held around every rule call that draws from the shared generator.
[[nodiscard]] std::unique_lock<std::mutex> LockGenerator();

// The server's clock, UTC (engine::DateTime's, which tests may set), moved on by the whole seconds
// the clock file holds. The file is read again whenever it changes; none or unreadable: no shift.
engine::DateTime Now();
void SetClockFile(std::filesystem::path file);
// The same in whole seconds since 1970.
std::int64_t NowSeconds();
// The game day of the server's clock ("yyyy-MM-dd"); a day begins at 04:00.
std::string GameDay();

using Change = std::function<int(PlayerInfo&)>;
using StateChange = std::function<int(PlayerInfo&, DevServerState&)>;

// Runs `change` on the sender's record as the game's PlayerInfo (and the server's own state of
// the player), under the store's lock, and stores the result when it answers 0. Answers the code
// of `change`, c_db for a record that does not read, or c_uuid for an unknown user. BP comes
// back over time before `change` sees the record. `change` must not use the store.
int ChangePlayer(Session& session, const Change& change);
int ChangePlayer(Session& session, const StateChange& change);
// The same on another user's record.
int ChangePlayer(Session& session, int userID, const StateChange& change);

// Reads a user's record as PlayerInfo, BP brought up to date as ChangePlayer would; none for an
// unknown user, c_db for a record that does not read, else 0.
std::optional<int> ReadPlayer(Session& session, int userID, const std::function<void(PlayerInfo&)>& read);
std::optional<int> ReadPlayer(Session& session, int userID,
                              const std::function<void(PlayerInfo&, DevServerState&)>& read);

// Seconds until the player's BP is full, by the count the server keeps.
int SecondsUntilFullBP(const PlayerInfo& player, const DevServerState& state);
// The same as it will stand once a change that moved BP from `bpBefore` is stored.
int SecondsUntilFullBPAfterChange(const PlayerInfo& player, DevServerState state, int bpBefore);

// The "Request" field as a JSON object, or none.
std::optional<nlohmann::json> RequestObject(const ApiRequest& request);
// An int form field, or none when missing or not a whole number.
std::optional<int> IntField(const ApiRequest& request, std::string_view name);

// A new level-1 monster of `monsterID` added to the player's box under the next free id, made as
// the game makes one; none, adding nothing, when its masters are missing. It draws its favourite
// feed: hold LockGenerator().
std::shared_ptr<PlayerMonsterInfo> AddNewMonster(PlayerInfo& player, int monsterID);

// The record as JSON text and back, in the game's own mapping.
nlohmann::json ToJson(const PlayerInfo& player);

}  // namespace game_rules
