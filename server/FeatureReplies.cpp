/*
 * Gives the feature handlers their common tools for reading requests and building replies. Fixture
 * replies come from JSON files under the devdata folder, and the integer readers return none
 * instead of a cut-off number. The Supporter functions turn a stored player's digest into the
 * record that friend lists show; Supporters does so for a list of user IDs, and its vermin count
 * uses the same FriendMayExterminate test as the handler that removes vermin.
 */
#include "server/FeatureReplies.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "server/GameRules.h"
#include "server/PlayerDigest.h"

namespace feature {

namespace {

// None for empty text, trailing characters or a number beyond int: "7" gives 7, "7a" and
// "99999999999" give none.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string FixtureReply(const std::filesystem::path& devData, const std::string& path) {
    std::string stem = path;
    // "Game/A.php" becomes "Game/A"; a path without the ending is used as it stands.
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".php") == 0) stem.resize(stem.size() - 4);
    std::ifstream in(devData / "replies" / (stem + ".json"), std::ios::binary);
    if (!in) return reply::Error(0);
    auto json = reply::Json::parse(in, nullptr, false);
    // Also catches unparsable text, because a discarded value is not an object.
    if (!json.is_object()) return reply::Error(reply::c_db);
    // Added only if absent, so a fixture can set its own error code to imitate a failure.
    if (!json.contains("Error")) json["Error"] = 0;
    return reply::Text(json);
}

void RegisterFixture(Router& router, const std::filesystem::path& devData, const std::string& path) {
    // The lambda holds copies of both arguments, since it runs long after this call has returned.
    router.Register(path, Router::eFields::Common,
                    [devData, path](const ApiRequest&, Session&) { return FixtureReply(devData, path); });
}

std::optional<int> IntField(const ApiRequest& request, const std::string& name) {
    const std::string* text = request.form.Last(name);
    if (!text) return std::nullopt;
    return ParseInt(*text);
}

// No field of that name gives an empty list, not none; callers must tell the two apart.
std::optional<std::vector<int>> IntFields(const ApiRequest& request, const std::string& name) {
    std::vector<int> values;
    for (const auto& [fieldName, value] : request.form.Fields()) {
        if (fieldName != name) continue;
        auto number = ParseInt(value);
        if (!number) return std::nullopt;
        values.push_back(*number);
    }
    return values;
}

std::optional<int> IntMember(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // Non-negative literals are stored as unsigned. Checking them as such keeps
    // 18446744073709551615 from turning into -1 on the way through int64.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int>(value);
    }
    auto value = it->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Json> RequestObject(const ApiRequest& request) {
    const std::string* text = request.form.Last("Request");
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

// The condition must still be Normal: clearing the vermin sets it to Good, which makes this false
// for the same farm afterwards.
bool FriendMayExterminate(const PlayerFarmInfo& farm) {
    return farm.hasVermin && game_rules::Now() >= farm.verminAppearTime && !farm.plantList.empty() &&
           farm.plantCondition == eFarmPlantCondition::Normal;
}

std::shared_ptr<PlayerQuestSupporterInfo> Supporter(const game_rules::PlayerDigest& player, bool isFriend) {
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = player.userID;
    supporter->name = player.name;
    supporter->rank = player.rank;
    supporter->isFriend = isFriend;
    supporter->lastLoginTime = player.loginTime;
    supporter->comment = player.comment;
    // The monster is copied, so the reply does not share it with the digest.
    if (player.supportMonster)
        supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>(*player.supportMonster);
    supporter->vermin =
        static_cast<int>(std::count_if(player.farms.begin(), player.farms.end(),
                                       [](const auto& farm) { return FriendMayExterminate(*farm); }));
    return supporter;
}

std::shared_ptr<PlayerQuestSupporterInfo> Supporter(Session& session, int userID, bool isFriend) {
    auto digest = game_rules::DigestOf(session.db, userID);
    if (!digest) return nullptr;
    return Supporter(*digest, isFriend);
}

RecordList<PlayerQuestSupporterInfo> Supporters(Session& session, const std::vector<int>& userIDs,
                                                bool isFriend) {
    RecordList<PlayerQuestSupporterInfo> list;
    // Users without a digest are skipped, so the result keeps the order of `userIDs` but may be
    // shorter.
    for (int userID : userIDs)
        if (auto supporter = Supporter(session, userID, isFriend)) list.push_back(std::move(supporter));
    return list;
}

std::string NowText() {
    return game_rules::Now().ToString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace feature
