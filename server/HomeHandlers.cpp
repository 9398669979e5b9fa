#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "data/ItemLogic.h"
#include "data/PayServiceLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "home/HomeRecordRules.h"
#include "home/HomeTransactionRecords.h"
#include "home/LoginBonusInfo.h"
#include "home/PresentBoxTransactionRecords.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"
#include "server/RaidBossState.h"

namespace {

using namespace game_rules;

// Stones a full BP recovery costs when the pay service master names no price.
constexpr int c_bpRecoveryStones = 5;
// Hours a login-bonus reward stays in the box.
constexpr int c_loginBonusHours = 720;
constexpr int c_tutorialPresentStones = 5;
constexpr std::int64_t c_secondsPerHour = 3600;

}  // namespace

// The present box, filled from the fixture the first time it is read. The fixture's timeLimit
// is the number of hours an entry stays; the box keeps each entry's end and drops entries whose
// end has passed.
RecordList<StoredPresent>& PresentBox(const PlayerInfo& player, DevServerState& state,
                                      const std::filesystem::path& devData) {
    const std::int64_t now = NowSeconds();
    if (!state.presentBox) {
        RecordList<StoredPresent> box;
        if (auto initial = feature::Fixture<GetPresentBoxInfoTransaction::Response>(
                devData, "Game/PresentBox/Initial.php"))
            for (const auto& entry : initial->presentBoxInfoList) {
                if (!entry) continue;
                auto stored = std::make_shared<StoredPresent>();
                static_cast<PresentBoxInfo&>(*stored) = *entry;
                stored->userID = player.userID;
                stored->limitEnd = now + c_secondsPerHour * entry->timeLimit;
                box.push_back(std::move(stored));
            }
        state.presentBox = std::move(box);
    }
    RecordList<StoredPresent>& box = *state.presentBox;
    std::erase_if(
        box, [&](const auto& entry) { return !entry || (entry->limitEnd > 0 && entry->limitEnd <= now); });
    return box;
}

void AddPresent(RecordList<StoredPresent>& box, int userID, const std::string& title, eObjectType type,
                int id, int num, int hours) {
    int nextID = 1;
    for (const auto& present : box) nextID = std::max(nextID, present->presentID + 1);
    auto present = std::make_shared<StoredPresent>();
    present->userID = userID;
    present->presentID = nextID;
    present->title = title;
    present->itemType = type;
    present->itemID = id;
    present->itemNum = num;
    present->timeLimit = hours;
    present->limitEnd = NowSeconds() + c_secondsPerHour * hours;
    box.push_back(std::move(present));
}

namespace {

// The box as the client reads it: the hours left, rounded up, in timeLimit.
RecordList<PresentBoxInfo> PresentBoxReply(const RecordList<StoredPresent>& box) {
    const std::int64_t now = NowSeconds();
    RecordList<PresentBoxInfo> list;
    for (const auto& stored : box) {
        auto entry = std::make_shared<PresentBoxInfo>(*stored);
        if (stored->limitEnd > 0)
            entry->timeLimit =
                static_cast<int>((stored->limitEnd - now + c_secondsPerHour - 1) / c_secondsPerHour);
        list.push_back(std::move(entry));
    }
    return list;
}

// The first home visit of a game day counts one more login-bonus day and puts that day's reward
// (by the client's sheet rule) in the present box; the reply then carries the bonus sheet. Later
// visits that day carry none.
std::shared_ptr<LoginBonusInfo> LoginBonus(const PlayerInfo& player, DevServerState& state,
                                           RecordList<StoredPresent>& box,
                                           const std::filesystem::path& devData) {
    if (!state.loginBonus) state.loginBonus = std::make_shared<LoginBonusState>();
    const std::string today = GameDay();
    if (state.loginBonus->day == today) return nullptr;
    auto table = feature::Fixture<LoginBonusInfo>(devData, "Game/Home/LoginBonusTable.php");
    if (!table || table->mast.empty() || table->sheetNum < 1) return nullptr;
    auto info = std::make_shared<LoginBonusInfo>(std::move(*table));
    info->loginCount = ++state.loginBonus->count;
    state.loginBonus->day = today;
    if (auto row = info->GetLoginBonusRewardInfo(info->loginCount))
        AddPresent(box, player.userID, "ログインボーナス", row->Type, row->ID, row->Num, c_loginBonusHours);
    return info;
}

std::string GetHomeMainInfo(const ApiRequest&, Session& session, const std::filesystem::path& devData) {
    GetHomeMainInfoTransaction::Response answer;
    auto info = std::make_shared<HomeMainInfo>();
    std::vector<int> requestsReceived;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        RecordList<StoredPresent>& box = PresentBox(player, state, devData);
        answer.loginBonusInfo = LoginBonus(player, state, box, devData);
        // A login-bonus day is a login of the day.
        if (answer.loginBonusInfo) mission_progress::Count(player, eMissionTargetValue::LoginCount, 1);
        info->missionProgressInfoList = player.missionProgressInfoList;
        info->missionInfoList = player.missionInfoList;
        info->tutorialPlayedList = player.tutorialPlayedList;
        info->presentBoxInfoList = PresentBoxReply(box);
        info->playerBP = player.bp;
        info->playerBPRecoverySec = SecondsUntilFullBP(player, state);
        requestsReceived = state.friendRequestsReceived;
        return 0;
    });
    if (code != 0) return reply::Error(code);
    info->friendRequestTheirs = feature::Supporters(session, requestsReceived, false);
    info->raidBossBattleInfoList = raid_boss::BattleList(session);
    answer.homeMainInfo = std::move(info);
    auto banners = feature::Fixture<GetHomeMainInfoTransaction::Response>(devData, "Game/Home/Banners.php");
    answer.homeBannerInfo = banners && banners->homeBannerInfo
                                ? banners->homeBannerInfo
                                : std::make_shared<RecordList<HomeBannerMasterInfo>>();
    answer.reviewInfo = std::make_shared<PlayerReviewInfo>();
    answer.reviewInfo->Type = -1;
    answer.nowTime = Now();
    return feature::TypedReply(answer);
}

// BP as it has come back over time, and the seconds until it is full.
std::string AutoRecoverPlayerBP(const ApiRequest&, Session& session) {
    AutoRecoverPlayerBPTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        answer.bp = player.bp;
        answer.second = SecondsUntilFullBP(player, state);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

// A full BP recovery for the price of the BPRecover pay service; too few stones answer the
// store's shortage code and take nothing. BP that is full already (the device may not have seen
// the count-down fill it) costs nothing: the answer brings the full BP and the stones as they are.
std::string RecoverPlayerBP(const ApiRequest&, Session& session) {
    int price = PayServiceLogic::GetBPRecoverPrice();
    if (price < 0) price = c_bpRecoveryStones;
    RecoverPlayerBPTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        if (player.rm < price) return VCMng::StoneNotEnoughCode;
        if (player.bp < player.maxBP) player.AddRM(-price);
        answer.bp = player.maxBP;
        answer.rm = player.rm;
        home_record::ApplyRecoverPlayerBP(player, answer);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

// The thanks for watching a tutorial movie to its end, once per tutorial: the present of
// replies/Game/Home/TutorialPresent.json (type, id, num), else 5 stones, into the present box.
std::string SetTutorialPlayed(const ApiRequest& request, Session& session,
                              const std::filesystem::path& devData) {
    auto id = feature::IntField(request, "ID");
    if (!id) return reply::Error(reply::c_request);
    SetTutorialPlayedTransaction::Response answer;
    answer.type = eObjectType::RM;
    answer.id = 0;
    answer.num = c_tutorialPresentStones;
    if (auto fixture = feature::Fixture<SetTutorialPlayedTransaction::Response>(
            devData, "Game/Home/TutorialPresent.php"))
        if (fixture->num > 0) {
            answer.type = fixture->type;
            answer.id = fixture->id;
            answer.num = fixture->num;
        }
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        // Watched before: the thanks was given then.
        if (player.CheckTutorialPlayed(*id)) return c_invalid;
        player.AddTutorialPlayed(*id);
        AddPresent(PresentBox(player, state, devData), player.userID, "ムービー視聴のお礼", answer.type,
                   answer.id, answer.num, c_loginBonusHours);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

// Tests: the sender's BP as spending would leave it (0 to maxBP).
std::string SetPlayerBP(const ApiRequest& request, Session& session) {
    auto bp = feature::IntField(request, "BP");
    if (!bp) return reply::Error(reply::c_request);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        if (*bp < 0 || *bp > player.maxBP) return c_invalid;
        player.bp = *bp;
        return 0;
    });
    return reply::Error(code);
}

std::string SetReviewReqDone(const ApiRequest& request, Session&) {
    auto value = feature::IntField(request, "Val");
    if (!value || (*value != 0 && *value != 1)) return reply::Error(reply::c_request);
    return feature::TypedReply(SetReviewReqDoneTransaction::Response{});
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
    return feature::TypedReply(UpdateLocationTransaction::Response{});
}

std::string GetPresentBoxInfo(const ApiRequest&, Session& session, const std::filesystem::path& devData) {
    GetPresentBoxInfoTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        answer.presentBoxInfoList = PresentBoxReply(PresentBox(player, state, devData));
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

// Takes one present into the record; false when it stays in the box: an item that would pass its
// master's maximum, monsters that the box has no room for (or without masters).
bool Receive(PlayerInfo& player, const PresentBoxInfo& present, ReceivePresentTransaction::Response& answer,
             std::set<int>& itemsTouched) {
    switch (present.itemType) {
        case eObjectType::Item: {
            auto master = ItemLogic::GetItemMasterInfo(present.itemID);
            const std::int64_t held = PlayerLogic::GetObjectNum(player, eObjectType::Item, present.itemID);
            if (!master || master->maxNum < 1 || held + present.itemNum > master->maxNum) {
                answer.isUnreceivedItemExist = true;
                return false;
            }
            player.AddItem(present.itemID, present.itemNum);
            itemsTouched.insert(present.itemID);
            return true;
        }
        case eObjectType::Monster: {
            const std::int64_t room = static_cast<std::int64_t>(player.maxMonsterNum) -
                                      static_cast<std::int64_t>(player.monsterList.size());
            if (present.itemNum < 1 || present.itemNum > room) {
                answer.isUnreceivedMonsterExist = true;
                return false;
            }
            auto lock = LockGenerator();  // a new monster's favourite feed is drawn
            for (int i = 0; i < present.itemNum; ++i) {
                auto monster = AddNewMonster(player, present.itemID);
                // Copies of one monster: a master that is missing fails the first, before any is made.
                if (!monster) {
                    answer.isUnreceivedMonsterExist = true;
                    return false;
                }
                answer.updatedPlayerMonsterInfoList.push_back(std::move(monster));
            }
            return true;
        }
        case eObjectType::GM:
            player.AddGM(present.itemNum);
            return true;
        case eObjectType::RM:
            player.AddRM(present.itemNum);
            return true;
        case eObjectType::Ring:
            player.AddRing(present.itemNum);
            return true;
        default:
            return true;
    }
}

// Receives the listed presents into the record; ids not in the box are skipped.
std::string ReceivePresent(const ApiRequest& request, Session& session,
                           const std::filesystem::path& devData) {
    auto ids = feature::IntFields(request, "PresentIDList[]");
    if (!ids) return reply::Error(reply::c_request);
    ReceivePresentTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        RecordList<StoredPresent>& box = PresentBox(player, state, devData);
        std::set<int> itemsTouched;
        for (int id : *ids) {
            auto it = std::find_if(box.begin(), box.end(), [&](const auto& p) { return p->presentID == id; });
            if (it == box.end() || !Receive(player, **it, answer, itemsTouched)) continue;
            box.erase(it);
            ++answer.receivePresentNum;
        }
        for (const auto& item : player.itemList) {
            if (!item || !itemsTouched.count(item->itemID)) continue;
            if (item->playerID == 0) item->playerID = player.userID;
            answer.updatedPlayerItemInfoList.push_back(item);
        }
        answer.presentBoxInfoList = PresentBoxReply(box);
        answer.gm = player.gm;
        answer.rm = player.rm;
        answer.ring = player.ring;
        home_record::ApplyReceivePresent(player, answer);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

}  // namespace

void RegisterHomeHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Home/GetHomeMainInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return GetHomeMainInfo(r, s, devData); });
    router.Register("Game/Home/AutoRecoverPlayerBP.php", Router::eFields::Common, AutoRecoverPlayerBP);
    router.Register("Game/Home/RecoverPlayerBP.php", Router::eFields::Common, RecoverPlayerBP);
    router.Register("Test/SetPlayerBP.php", Router::eFields::Common, SetPlayerBP);
    router.Register("Game/Home/SetTutorialPlayed.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return SetTutorialPlayed(r, s, devData); });
    router.Register("Game/Home/SetReviewReqDone.php", Router::eFields::Common, SetReviewReqDone);
    router.Register("Game/Home/UpdateLocation.php", Router::eFields::Common, UpdateLocation);
    feature::RegisterFixture(router, devData, "Test/Mission/TestMission.php");
    router.Register("Game/PresentBox/GetPresentBoxInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return GetPresentBoxInfo(r, s, devData); });
    router.Register("Game/PresentBox/ReceivePresent.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return ReceivePresent(r, s, devData); });
}
