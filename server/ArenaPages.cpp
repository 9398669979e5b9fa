/*
 * Builds and serves two HTML pages for the arena event: a ranking of players by points and a paged
 * table of point rewards. The route handlers turn request parameters into optional integers and
 * pass them to a page builder, which assembles table rows as strings and wraps them with PageHtml.
 * The ranking is computed afresh from player digests on each request, and the reward list comes
 * from the demo fixture under devData. Nothing is kept between requests. Links use the
 * vandrel-app: scheme, so prev, next and close are left to the client that shows the page.
 */
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "events/ArenaLogic.h"
#include "server/ArenaDemo.h"
#include "server/Database.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/PageHandlers.h"
#include "server/PlayerDigest.h"

namespace pages {

namespace {

// Limits the rows shown, not the ranks worked out: a player in 21st place still gets their own
// line above the table.
constexpr int kRankingRows = 20;
constexpr int kRewardsPerPage = 5;
// Passed as the limit of the digest scan, so ranks are places among the players that scan returns.
constexpr int kPlayerScan = 500;

// Player names are what other players typed: shown as text, never as markup.
std::string EscapeHtml(const std::string& text) {
    // Works one character at a time, so the ampersands it writes are not escaped again: <b>
    // becomes &lt;b&gt;. Bytes of multi-byte UTF-8 characters match no case and pass through
    // unchanged.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Gives a value only when the whole parameter is a decimal integer that fits an int. Missing,
// empty, "12x", "+5" and out-of-range text all give nullopt, so callers need a single test.
std::optional<int> IntParam(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    const std::string text = req.get_param_value(name);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer must be compared too; without that, "12x" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Entry {
    int userID = 0;
    std::string name;
    int point = 0;
};

// Everyone with points in the event, most points first (earlier user first on a tie).
std::vector<Entry> Ranking(Database& db, int arenaEventID) {
    std::vector<Entry> entries;
    for (const auto& player : game_rules::RecentDigests(db, 0, kPlayerScan))
        for (const auto& record : player->arenaEvents)
            if (record && record->arenaEventID == arenaEventID && record->arenaPoint > 0)
                entries.push_back({player->userID, player->name, record->arenaPoint});
    // The user ID settles equal points, so the order does not depend on the order of the scan.
    // Users 4 and 9 with 50 points each come out as 4, then 9.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.point != b.point ? a.point > b.point : a.userID < b.userID;
    });
    return entries;
}

std::string RankingPage(Database& db, std::optional<int> userID) {
    auto event = ArenaLogic::GetOpenArenaEventMasterInfo(game_rules::Now());
    std::string rows;
    std::string own = "<p>まだランキングに参加していません。</p>";
    if (event) {
        const auto entries = Ranking(db, event->arenaEventID);
        // Runs through all entries, even after the table is full, because the asking player may
        // stand below the last row shown. Ranks are plain positions, so players with equal points
        // get different ranks.
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const bool mine = userID && e.userID == *userID;
            const std::string rank = std::to_string(i + 1) + "位";
            if (mine) own = "<p>あなたの順位: " + rank + " (" + std::to_string(e.point) + "pt)</p>";
            if (i < static_cast<size_t>(kRankingRows))
                rows += std::string(mine ? "<tr class=\"mine\">" : "<tr>") + "<td>" + rank + "</td><td>" +
                        EscapeHtml(e.name) + "</td><td>" + std::to_string(e.point) + "pt</td></tr>\n";
        }
    }
    return PageHtml("ランキング",
                    own + "\n<table><tr><th>順位</th><th>名前</th><th>ポイント</th></tr>\n" + rows +
                        "</table>\n<p class=\"nav\"><a href=\"vandrel-app:close\">閉じる</a></p>");
}

// One page of the event's point rewards; a page outside the list has no rows.
std::string RewardPage(const std::filesystem::path& devData, int eventID, int point, int page) {
    // Stays empty when the fixture gives no value; the page is then still built, with no rows and
    // only the close link.
    std::vector<EventPointRewardMasterInfo> rewards;
    if (auto demo = feature::Fixture<DemoArena>(devData, kArenaDemoPath)) rewards = demo->pointRewardList;
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& a, const auto& b) { return a.eventPoint < b.eventPoint; });
    const int count = static_cast<int>(rewards.size());
    // Rounds up so a part-filled last page counts: 11 rewards give (11 + 4) / 5 = 3 pages, and
    // page 2 shows only index 10. No rewards give 0 pages.
    const int pages = (count + kRewardsPerPage - 1) / kRewardsPerPage;
    std::string rows;
    if (page >= 0 && page < pages)
        for (int i = page * kRewardsPerPage; i < std::min(count, (page + 1) * kRewardsPerPage); ++i) {
            const auto& r = rewards[static_cast<size_t>(i)];
            // Reaching the threshold exactly counts as achieved.
            rows += "<tr><td>" + std::to_string(r.eventPoint) + "pt</td><td>" +
                    std::string(point >= r.eventPoint ? "達成" : "未達成") + "</td><td>×" +
                    std::to_string(r.rewardNum) + "</td></tr>\n";
        }
    std::string nav = "<p class=\"nav\">";
    // Pages count from 0, so the first has no way back. The page just past the end still gets the
    // link, which leads back to the last real page.
    if (page > 0 && page <= pages) nav += "<a href=\"vandrel-app:prev\">前へ</a>";
    if (page + 1 < pages && page >= -1) nav += "<a href=\"vandrel-app:next\">次へ</a>";
    nav += "<a href=\"vandrel-app:close\">閉じる</a></p>";
    return PageHtml("ポイント報酬", "<p>イベント" + std::to_string(eventID) +
                                        " 現在のポイント: " + std::to_string(point) +
                                        "pt</p>\n<table><tr><th>必要ポイント</th><th>状態</th>"
                                        "<th>報酬</th></tr>\n" +
                                        rows + "</table>\n" + nav);
}

}  // namespace

// The ranking handler holds db by reference, so the database must outlive the server's handlers;
// the reward handler carries its own copy of the path. Each page answers both GET and POST with
// the same handler.
void RegisterArenaRoutes(httplib::Server& http, const std::string& prefix, Database& db,
                         const std::filesystem::path& devData) {
    auto ranking = [&db](const httplib::Request& req, httplib::Response& res) {
        res.set_content(RankingPage(db, IntParam(req, "UserID")), "text/html; charset=utf-8");
    };
    http.Post(prefix + "/html/Game/arena/ranking.php", ranking);
    http.Get(prefix + "/html/Game/arena/ranking.php", ranking);
    auto reward = [devData](const httplib::Request& req, httplib::Response& res) {
        auto eventID = IntParam(req, "Event");
        auto point = IntParam(req, "Point");
        auto page = IntParam(req, "Page");
        // All three numbers are required here, and a missing or malformed one ends in a 400
        // without a body. The ranking page instead treats a bad UserID as an unknown viewer.
        if (!eventID || !point || !page) {
            res.status = 400;
            return;
        }
        res.set_content(RewardPage(devData, *eventID, *point, *page), "text/html; charset=utf-8");
    };
    http.Get(prefix + "/html/Game/arena/reward.php", reward);
    http.Post(prefix + "/html/Game/arena/reward.php", reward);
}

}  // namespace pages
