#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/Router.h"

class PlayerInfo;

// The game's own rules on the server: the master sets of the devdata folder loaded into the
// game's data managers, one lock around every use of them (the rules and their shared generator
// are not made for several threads), and the generator seeded once for the run.
namespace game_rules {

// Feature codes of the paths that change a player.
inline constexpr int c_invalid = 10001;    // the request names something the player does not hold
inline constexpr int c_shortGold = 10002;  // too little gold
inline constexpr int c_shortItem = 10003;  // too few of an item
inline constexpr int c_refused = 10004;    // the rules refused (wrong item kind, full, broken masters)

// Loads <devdata>/master/*.json (a set without a file stays empty) and seeds the generator with
// `seed`, or a fresh value. Once per process; later calls only reseed.
void Load(const std::filesystem::path& devDataDir, std::optional<unsigned> seed);

// Runs `change` on the sender's record as the game's PlayerInfo, under the rules' lock and the
// store's, and stores the result when it answers 0. Answers the code of `change`, or c_db.
int ChangePlayer(Session& session, const std::function<int(PlayerInfo&)>& change);
// Reads the sender's record (or another user's) as PlayerInfo under the rules' lock.
std::optional<int> ReadPlayer(Session& session, int userID, const std::function<void(PlayerInfo&)>& read);

// The "Request" field as a JSON object, or none.
std::optional<nlohmann::json> RequestObject(const ApiRequest& request);
// An int form field, or none when missing or not a whole number.
std::optional<int> IntField(const ApiRequest& request, std::string_view name);

// The record as JSON text and back, in the game's own mapping.
nlohmann::json ToJson(const PlayerInfo& player);

}  // namespace game_rules
