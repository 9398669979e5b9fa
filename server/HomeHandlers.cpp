#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "data/ItemLogic.h"
#include "data/PayServiceLogic.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"

namespace {

using feature::Json;

// Stones a full BP recovery costs when the pay service master names no price.
constexpr int c_bpRecoveryStones = 5;
// The store's code for too few stones: the client moves on to its stone purchase question.
constexpr int c_stoneNotEnough = 40007;

long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The present box, filled from the fixture the first time it is read. The fixture's timeLimit
// is the number of hours an entry stays; the box keeps each entry's end ("limitEnd", seconds) and
// drops entries whose end has passed.
Json& PresentBox(Json& player, const std::filesystem::path& devData) {
    Json& state = player["devserver"];
    if (!state.is_object()) state = Json::object();
    const long long now = NowSeconds();
    if (!state.contains("presentBox")) {
        auto fixture = Json::parse(feature::FixtureReply(devData, "Game/PresentBox/Initial.php"));
        Json list = fixture.value("presentBoxInfoList", Json::array());
        if (!list.is_array()) list = Json::array();
        for (Json& entry : list) {
            entry["userID"] = feature::IntAt(player, "userID");
            entry["limitEnd"] = now + 3600LL * feature::IntAt(entry, "timeLimit");
        }
        state["presentBox"] = list;
    }
    Json& box = state["presentBox"];
    if (!box.is_array()) box = Json::array();
    Json kept = Json::array();
    for (const Json& entry : box) {
        auto end = entry.find("limitEnd");
        if (end != entry.end() && end->is_number_integer() && end->get<long long>() <= now) continue;
        kept.push_back(entry);
    }
    box = kept;
    return box;
}

// The box as the client reads it: the hours left, rounded up, in timeLimit.
Json PresentBoxReply(const Json& box) {
    const long long now = NowSeconds();
    Json list = Json::array();
    for (Json entry : box) {
        auto end = entry.find("limitEnd");
        if (end != entry.end() && end->is_number_integer()) {
            const long long left = end->get<long long>() - now;
            entry["timeLimit"] = static_cast<int>((left + 3599) / 3600);
            entry.erase("limitEnd");
        }
        list.push_back(entry);
    }
    return list;
}

Json FriendRequestsTheirs(Session& session, const Json& player) {
    Json list = Json::array();
    auto state = player.find("devserver");
    if (state == player.end() || !state->is_object() || !state->contains("friendRequestsReceived"))
        return list;
    for (const Json& id : (*state)["friendRequestsReceived"]) {
        if (!id.is_number_integer()) continue;
        auto other = session.db.LoadPlayer(id.get<int>());
        if (!other) continue;
        list.push_back(Json{{"userID", id},
                            {"name", other->value("name", "")},
                            {"rank", feature::IntAt(*other, "rank", 1)},
                            {"isFriend", false}});
    }
    return list;
}

// The game day of the server's clock ("yyyy-MM-dd"); a day begins at 04:00.
std::string GameDay() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) - 4 * 3600;
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

// The first home visit of a game day counts one more login-bonus day and puts that day's reward
// in the present box; the reply then carries the bonus sheet. Later visits that day carry none.
Json LoginBonus(Json& player, Json& box, const std::filesystem::path& devData) {
    Json& state = player["devserver"];
    Json& bonus = state["loginBonus"];
    if (!bonus.is_object()) bonus = Json{{"day", ""}, {"count", 0}};
    const std::string today = GameDay();
    if (bonus.value("day", "") == today) return nullptr;
    auto table = Json::parse(feature::FixtureReply(devData, "Game/Home/LoginBonusTable.php"));
    Json rows = table.value("mast", Json::array());
    const int sheetNum = feature::IntAt(table, "sheetNum", 0);
    if (!rows.is_array() || rows.empty() || sheetNum < 1) return nullptr;
    const int count = feature::IntAt(bonus, "count") + 1;
    bonus["count"] = count;
    bonus["day"] = today;
    // The client's sheet rule: sheets 0.. once, then 1.. repeat (a single sheet repeats itself).
    const int a = (count - 1) / 7;
    const int sheet = a < sheetNum ? a : (sheetNum <= 1 ? 0 : ((a - 1) % (sheetNum - 1)) + 1);
    const int idx = (count - 1) % 7;
    int nextID = 1;
    for (const Json& present : box) nextID = std::max(nextID, feature::IntAt(present, "presentID") + 1);
    for (const Json& row : rows) {
        if (feature::IntAt(row, "SheetNo") != sheet || feature::IntAt(row, "Idx") != idx) continue;
        box.push_back(Json{{"userID", feature::IntAt(player, "userID")},
                           {"presentID", nextID},
                           {"title", "ログインボーナス"},
                           {"itemType", feature::IntAt(row, "Type")},
                           {"itemID", feature::IntAt(row, "ID")},
                           {"itemNum", feature::IntAt(row, "Num")},
                           {"timeLimit", 720},
                           {"limitEnd", NowSeconds() + 720LL * 3600}});
        break;
    }
    return Json{{"mast", rows}, {"loginCount", count}, {"sheetNum", sheetNum}};
}

std::string GetHomeMainInfo(const ApiRequest&, Session& session, const std::filesystem::path& devData) {
    Json info;
    Json loginBonus;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        Json& stored = PresentBox(player, devData);
        loginBonus = LoginBonus(player, stored, devData);
        Json box = stored;
        const int bp = feature::IntAt(player, "bp");
        const int maxBP = feature::IntAt(player, "maxBP", 100);
        info = Json{{"raidBossBattleInfoList", Json::array()},
                    {"missionProgressInfoList", player.value("missionProgressInfoList", Json::array())},
                    {"missionInfoList", player.value("missionInfoList", Json::array())},
                    {"tutorialPlayedList", player.value("tutorialPlayedList", Json::array())},
                    {"presentBoxInfoList", PresentBoxReply(box)},
                    {"friendRequestTheirs", Json::array()},
                    {"playerBP", bp},
                    {"playerBPRecoverySec", bp < maxBP ? (maxBP - bp) * 180 : 0}};
        return true;
    });
    if (auto player = session.db.LoadPlayer(session.user->userID))
        info["friendRequestTheirs"] = FriendRequestsTheirs(session, *player);
    auto banners = Json::parse(feature::FixtureReply(devData, "Game/Home/Banners.php"));
    reply::Json answer{{"Error", 0},
                       {"homeMainInfo", info},
                       {"loginBonusInfo", loginBonus},
                       {"homeBannerInfo", banners.value("homeBannerInfo", Json::array())},
                       {"reviewInfo", Json{{"Req", 0}, {"Type", -1}, {"ID", 0}, {"Num", 0}}},
                       {"recommendsUserAccountRegistration", false},
                       {"nowTime", feature::NowText()}};
    return reply::Text(answer);
}

std::string AutoRecoverPlayerBP(const ApiRequest&, Session& session) {
    auto player = session.db.LoadPlayer(session.user->userID);
    return reply::Text(
        reply::Json{{"Error", 0}, {"bp", player ? feature::IntAt(*player, "bp") : 0}, {"second", 0}});
}

// A full BP recovery for the price of the BPRecover pay service; too few stones answer the
// store's shortage code.
std::string RecoverPlayerBP(const ApiRequest&, Session& session) {
    int price = c_bpRecoveryStones;
    game_rules::ReadPlayer(session, session.user->userID, [&](PlayerInfo&) {
        if (auto row = PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BPRecover))
            price = row->price;
    });
    bool paid = false;
    int bp = 0, rm = 0;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        if (feature::IntAt(player, "rm") < price) return false;
        feature::AddCurrency(player, "rm", -price);
        player["bp"] = feature::IntAt(player, "maxBP", 100);
        bp = player["bp"];
        rm = player["rm"];
        paid = true;
        return true;
    });
    if (!paid) return reply::Error(c_stoneNotEnough);
    return reply::Text(reply::Json{{"Error", 0}, {"bp", bp}, {"rm", rm}});
}

std::string SetTutorialPlayed(const ApiRequest& request, Session& session) {
    auto id = feature::IntField(request, "ID");
    if (!id) return reply::Error(reply::c_request);
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        Json& list = feature::ListAt(player, "tutorialPlayedList");
        for (const Json& entry : list)
            if (feature::IntAt(entry, "ID") == *id) return false;
        list.push_back(Json{{"ID", *id}});
        return true;
    });
    return reply::Text(reply::Json{{"Error", 0}, {"type", 0}, {"id", 0}, {"num", 0}});
}

std::string SetReviewReqDone(const ApiRequest& request, Session&) {
    auto value = feature::IntField(request, "Val");
    if (!value || (*value != 0 && *value != 1)) return reply::Error(reply::c_request);
    return reply::Text(reply::Json{{"Error", 0}, {"result", 0}});
}

bool IsCoordinate(const std::string* text, double limit) {
    if (!text || text->empty()) return false;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    return end == text->c_str() + text->size() && std::isfinite(value) && std::fabs(value) <= limit;
}

std::string UpdateLocation(const ApiRequest& request, Session&) {
    if (!IsCoordinate(request.form.Last("lati"), 90) || !IsCoordinate(request.form.Last("longi"), 180))
        return reply::Error(reply::c_request);
    return reply::Text(reply::Json{{"Error", 0}, {"result", 0}});
}

// A mission's reward is received once.
std::string AchieveMission(const ApiRequest& request, Session& session) {
    auto missionID = feature::IntField(request, "MissionID");
    if (!missionID) return reply::Error(reply::c_request);
    bool again = false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        Json& list = feature::ListAt(player, "missionInfoList");
        for (Json& entry : list) {
            if (feature::IntAt(entry, "missionID") != *missionID) continue;
            if (entry.value("isRewardReceived", false)) {
                again = true;
                return false;
            }
            entry["isRewardReceived"] = true;
            return true;
        }
        list.push_back(Json{{"userID", feature::IntAt(player, "userID")},
                            {"missionID", *missionID},
                            {"isRewardReceived", true}});
        return true;
    });
    if (again) return reply::Error(feature::c_notAllowed);
    return reply::Text(reply::Json{{"Error", 0}, {"updatedMissionProgressDataList", reply::Json::array()}});
}

std::string GetPresentBoxInfo(const ApiRequest&, Session& session, const std::filesystem::path& devData) {
    Json box;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        box = PresentBox(player, devData);
        return true;
    });
    return reply::Text(reply::Json{{"Error", 0}, {"presentBoxInfoList", PresentBoxReply(box)}});
}

// Receives the listed presents into the record; ids not in the box are skipped. An item that
// would pass its master's maximum and every monster (this server makes none) stay in the box and
// are reported as not received.
std::string ReceivePresent(const ApiRequest& request, Session& session,
                           const std::filesystem::path& devData) {
    auto ids = feature::IntFields(request, "PresentIDList[]");
    if (!ids) return reply::Error(reply::c_request);
    // The item maxima, read under the rules' lock before the record is changed.
    std::map<int, int> maxNum;
    if (auto record = session.db.LoadPlayer(session.user->userID)) {
        Json box = PresentBox(*record, devData);
        game_rules::ReadPlayer(session, session.user->userID, [&](PlayerInfo&) {
            for (const Json& present : box)
                if (feature::IntAt(present, "itemType") == 0) {
                    const int itemID = feature::IntAt(present, "itemID");
                    auto master = ItemLogic::GetItemMasterInfo(itemID);
                    maxNum[itemID] = master ? master->maxNum : 0;
                }
        });
    }
    Json box, items = Json::array();
    int received = 0, gm = 0, rm = 0, ring = 0;
    bool itemLeft = false, monsterLeft = false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        Json& presents = PresentBox(player, devData);
        std::map<int, bool> touched;
        for (int id : *ids) {
            for (size_t i = 0; i < presents.size(); ++i) {
                const Json& present = presents[i];
                if (feature::IntAt(present, "presentID") != id) continue;
                const int num = feature::IntAt(present, "itemNum");
                const int itemID = feature::IntAt(present, "itemID");
                bool taken = true;
                switch (feature::IntAt(present, "itemType")) {
                    case 0: {
                        int held = 0;
                        for (const Json& item : feature::ListAt(player, "itemList"))
                            if (feature::IntAt(item, "itemID") == itemID) held = feature::IntAt(item, "num");
                        auto max = maxNum.find(itemID);
                        if (max == maxNum.end() || max->second < 1 || held + num > max->second) {
                            taken = false;
                            itemLeft = true;
                            break;
                        }
                        feature::AddItem(player, itemID, num);
                        touched[itemID] = true;
                        break;
                    }
                    case 1:
                        taken = false;
                        monsterLeft = true;
                        break;
                    case 2:
                        feature::AddCurrency(player, "gm", num);
                        break;
                    case 3:
                        feature::AddCurrency(player, "rm", num);
                        break;
                    case 4:
                        feature::AddCurrency(player, "ring", num);
                        break;
                    default:
                        break;
                }
                if (taken) {
                    presents.erase(i);
                    ++received;
                }
                break;
            }
        }
        for (const Json& item : feature::ListAt(player, "itemList"))
            if (touched.count(feature::IntAt(item, "itemID"))) items.push_back(item);
        gm = feature::IntAt(player, "gm");
        rm = feature::IntAt(player, "rm");
        ring = feature::IntAt(player, "ring");
        box = presents;
        return true;
    });
    return reply::Text(reply::Json{{"Error", 0},
                                   {"presentBoxInfoList", PresentBoxReply(box)},
                                   {"updatedPlayerItemInfoList", items},
                                   {"updatedPlayerMonsterInfoList", Json::array()},
                                   {"receivePresentNum", received},
                                   {"isUnreceivedMonsterExist", monsterLeft},
                                   {"isUnreceivedItemExist", itemLeft},
                                   {"gm", gm},
                                   {"rm", rm},
                                   {"ring", ring}});
}

}  // namespace

void RegisterHomeHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Home/GetHomeMainInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return GetHomeMainInfo(r, s, devData); });
    router.Register("Game/Home/AutoRecoverPlayerBP.php", Router::eFields::Common, AutoRecoverPlayerBP);
    router.Register("Game/Home/RecoverPlayerBP.php", Router::eFields::Common, RecoverPlayerBP);
    router.Register("Game/Home/SetTutorialPlayed.php", Router::eFields::Common, SetTutorialPlayed);
    router.Register("Game/Home/SetReviewReqDone.php", Router::eFields::Common, SetReviewReqDone);
    router.Register("Game/Home/UpdateLocation.php", Router::eFields::Common, UpdateLocation);
    router.Register("Game/Mission/AchieveMission.php", Router::eFields::Common, AchieveMission);
    feature::RegisterFixture(router, devData, "Test/Mission/TestMission.php");
    router.Register("Game/PresentBox/GetPresentBoxInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return GetPresentBoxInfo(r, s, devData); });
    router.Register("Game/PresentBox/ReceivePresent.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return ReceivePresent(r, s, devData); });
}
