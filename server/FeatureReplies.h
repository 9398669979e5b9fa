#pragma once

// Helpers shared by the feature handlers: reply fixtures, form fields and player record edits.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Reply.h"
#include "server/Router.h"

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
// The "Request" field read as a JSON object; none when missing or not an object.
std::optional<Json> RequestObject(const ApiRequest& request);

// The integer at `key` of a record, `fallback` when absent or not an integer.
int IntAt(const Json& record, const char* key, int fallback = 0);
// Adds `amount` (may be negative) to a currency kept within 0 to 99,999,999.
void AddCurrency(Json& player, const char* key, int amount);
// Adds `num` of an item to the record's itemList (a new entry when it holds none).
void AddItem(Json& player, int itemID, int num);
// Takes `num` of an item away; false (and nothing changed) when the record holds fewer.
bool TakeItem(Json& player, int itemID, int num);
// A list of the record, made empty when absent or not a list.
Json& ListAt(Json& record, const char* key);

// "yyyy-MM-dd HH:mm:ss" of the server's clock, UTC.
std::string NowText();

// Feature code of a request the player's record does not allow (too few stones, no such farm).
inline constexpr int c_notAllowed = 10001;

}  // namespace feature
