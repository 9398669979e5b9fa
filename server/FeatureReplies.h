#pragma once

// Helpers shared by the feature handlers: reply fixtures, form fields and typed replies.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordList.h"
#include "farm/PlayerFarmInfo.h"
#include "frame/JsonWrapper.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "server/Reply.h"
#include "server/Router.h"

namespace game_rules {
struct PlayerDigest;
}

namespace feature {

using Json = nlohmann::json;

// The fixture of a path: <devdata>/replies/<path without ".php">.json, read on every request so
// it can be edited while the server runs. {"Error":0} when there is none; {"Error":100} when the
// file is not a JSON object.
std::string FixtureReply(const std::filesystem::path& devData, const std::string& path);

// Registers a handler that answers the path's fixture.
void RegisterFixture(Router& router, const std::filesystem::path& devData, const std::string& path);

// The last field of that name as a 32-bit integer; none when missing or not a whole number.
std::optional<int> IntField(const ApiRequest& request, const std::string& name);
// Every field of that name, in order, as integers; none when one is not a whole number.
std::optional<std::vector<int>> IntFields(const ApiRequest& request, const std::string& name);
// A member of a JSON object as a 32-bit integer; none when missing, no whole number or out of
// range (never cut down to 32 bits).
std::optional<int> IntMember(const Json& object, const char* key);
// The "Request" field read as a JSON object; none when missing or not an object.
std::optional<Json> RequestObject(const ApiRequest& request);

// The fixture of a path read as the client's record T; none when it does not map.
template <class T>
std::optional<T> Fixture(const std::filesystem::path& devData, const std::string& path) {
    auto record = JsonWrapper::ToObject<T>(FixtureReply(devData, path));
    if (!record) return std::nullopt;
    return std::move(*record);
}

// A reply in the client's own record, as the client maps it.
template <class T>
std::string TypedReply(const T& record) {
    return JsonWrapper::ToJson(record);
}

// Whether a friend may exterminate the farm's vermin: they have come, the planting still grows and
// nobody has dealt with them yet.
bool FriendMayExterminate(const PlayerFarmInfo& farm);

// A stored player as the supporter record lists show: name, rank, comment, last login, the lent
// monster (none when the player lends none) and the farms with vermin a friend may exterminate;
// none for an unknown user or a record that does not read.
std::shared_ptr<PlayerQuestSupporterInfo> Supporter(Session& session, int userID, bool isFriend);
std::shared_ptr<PlayerQuestSupporterInfo> Supporter(const game_rules::PlayerDigest& player, bool isFriend);
// The users of `userIDs` that exist, as the supporter records friend lists show.
RecordList<PlayerQuestSupporterInfo> Supporters(Session& session, const std::vector<int>& userIDs,
                                                bool isFriend);

// The supporters a quest start or raid sortie may take: friends, recent players, the fixture's.
RecordList<PlayerQuestSupporterInfo> QuestSupporterCandidates(Session& session,
                                                              const std::filesystem::path& devData);

// "yyyy-MM-dd HH:mm:ss" of the server's clock, UTC.
std::string NowText();

// Feature code of a request the player's record does not allow (too few stones, no such farm).
inline constexpr int c_notAllowed = 10001;

}  // namespace feature
