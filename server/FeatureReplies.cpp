#include "server/FeatureReplies.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace feature {

namespace {

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string FixtureReply(const std::filesystem::path& devData, const std::string& path) {
    std::string stem = path;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".php") == 0) stem.resize(stem.size() - 4);
    std::ifstream in(devData / "replies" / (stem + ".json"), std::ios::binary);
    if (!in) return reply::Error(0);
    auto json = reply::Json::parse(in, nullptr, false);
    if (!json.is_object()) return reply::Error(reply::c_db);
    if (!json.contains("Error")) json["Error"] = 0;
    return reply::Text(json);
}

void RegisterFixture(Router& router, const std::filesystem::path& devData, const std::string& path) {
    router.Register(path, Router::eFields::Common,
                    [devData, path](const ApiRequest&, Session&) { return FixtureReply(devData, path); });
}

std::optional<int> IntField(const ApiRequest& request, const std::string& name) {
    const std::string* text = request.form.Last(name);
    if (!text) return std::nullopt;
    return ParseInt(*text);
}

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

std::optional<Json> RequestObject(const ApiRequest& request) {
    const std::string* text = request.form.Last("Request");
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

int IntAt(const Json& record, const char* key, int fallback) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

void AddCurrency(Json& player, const char* key, int amount) {
    long long value = static_cast<long long>(IntAt(player, key)) + amount;
    if (value < 0) value = 0;
    if (value > 99'999'999) value = 99'999'999;
    player[key] = static_cast<int>(value);
}

Json& ListAt(Json& record, const char* key) {
    Json& list = record[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

void AddItem(Json& player, int itemID, int num) {
    Json& items = ListAt(player, "itemList");
    for (Json& item : items) {
        if (IntAt(item, "itemID") == itemID) {
            item["num"] = IntAt(item, "num") + num;
            return;
        }
    }
    items.push_back(Json{{"playerID", IntAt(player, "userID")}, {"itemID", itemID}, {"num", num}});
}

bool TakeItem(Json& player, int itemID, int num) {
    Json& items = ListAt(player, "itemList");
    for (size_t i = 0; i < items.size(); ++i) {
        if (IntAt(items[i], "itemID") != itemID) continue;
        int held = IntAt(items[i], "num");
        if (held < num) return false;
        if (held == num)
            items.erase(i);
        else
            items[i]["num"] = held - num;
        return true;
    }
    return num <= 0;
}

std::string NowText() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace feature
