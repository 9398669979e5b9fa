/*
 * Serves the friend feature: requests, friend lists, comments, player search and help on a
 * friend's farm. A relation is stored twice, once in the DevServerState of each player, and
 * BothSides edits the two halves together. The handlers for requests and removal validate the
 * other user's ID, edit both halves, then read the sender's state again so that the reply shows
 * the new lists. The searches first put demo players into the store. Vermin removal changes the
 * friend's record and then the sender's, in two separate steps.
 */
#include <algorithm>

#include "data/PlayerInfo.h"
#include "engine/text/Utf8.h"
#include "farm/FarmTransactionRecords.h"
#include "frame/Util.h"
#include "server/Database.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/PlayerDigest.h"
#include "social/FriendTransactionRecords.h"

namespace {

using namespace game_rules;
using StateEdit = std::function<void(DevServerState&)>;

bool Has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps an ID from entering a list twice, so repeating an edit changes nothing.
void Add(std::vector<int>& list, int id) {
    if (!Has(list, id)) list.push_back(id);
}

// The sender's own friend state as it stands.
DevServerState MyState(Session& session) {
    // A copy, which later edits do not reach: handlers that change the state call this again to
    // build their reply. It stays empty if the record is not read.
    DevServerState mine;
    ReadPlayer(session, session.user->userID, [&](PlayerInfo&, DevServerState& state) { mine = state; });
    return mine;
}

// Changes both sides of a friend relation; false when the other user does not exist.
bool BothSides(Session& session, int other, const StateEdit& changeMine, const StateEdit& changeTheirs) {
    // Checked before either edit, so an unknown ID does not leave a relation that exists on the
    // sender's side alone.
    if (!session.db.FindUser(other)) return false;
    // Wraps a plain state edit in the callback form ChangePlayer takes; 0 reports success. The
    // wrapper refers to `change` by reference and must not outlive this call.
    auto edit = [](const StateEdit& change) {
        return [&change](PlayerInfo&, DevServerState& state) {
            change(state);
            return 0;
        };
    };
    ChangePlayer(session, edit(changeMine));
    ChangePlayer(session, other, edit(changeTheirs));
    return true;
}

// Players every devserver holds, so that search, requests and supporters have someone to find.
struct DemoPlayer {
    const char* name;
    int rank;
    const char* comment;
    int minutesSinceLogin;  // before the seeding
};
// The first entry doubles as the mark that seeding has been done: rename it and stores that
// already hold these players get a second set. Login ages are in minutes, so 4 * 24 * 60 = 5760 is
// four days.
constexpr DemoPlayer c_demoPlayers[] = {
    {"アオイ", 12, "よろしくお願いします！", 5}, {"サクラ", 25, "毎日ログインしています", 3 * 60},
    {"ハルト", 7, "フレンド募集中", 26 * 60},    {"ユイ", 31, "のんびりやってます", 4 * 24 * 60},
    {"ソウタ", 18, "気軽に申請どうぞ", 40},
};
// The longest comment, in UTF-16 units.
constexpr std::size_t c_commentLength = 16;
// How many stored players a search looks through, newest first.
constexpr int c_searchScan = 500;
// Players a recommendation offers at most.
constexpr int c_recommendNum = 10;

// Made once per store, the first time anyone searches.
void SeedDemoPlayers(Session& session) {
    // One hit on the first demo name ends the function, so repeated searches do not add the
    // players again.
    for (const auto& player : RecentDigests(session.db, 0, c_searchScan))
        if (player->name == c_demoPlayers[0].name) return;
    for (const DemoPlayer& demo : c_demoPlayers) {
        const UserRecord user = session.db.CreateUser();
        ChangePlayer(session, user.userID, [&](PlayerInfo& player, DevServerState& state) {
            player.name = demo.name;
            player.rank = demo.rank;
            // The age is turned into a fixed time here; these players look longer absent as the
            // store gets older.
            player.loginTime = Now().AddMinutes(-demo.minutesSinceLogin);
            state.comment = demo.comment;
            return 0;
        });
    }
}

// The user ID in `field`, or none if it is missing, not a whole number or the sender's own.
// Whether such a user exists is not checked here but in BothSides.
std::optional<int> OtherUser(const ApiRequest& request, Session& session, const char* field) {
    auto id = feature::IntField(request, field);
    if (!id || *id == session.user->userID) return std::nullopt;
    return id;
}

std::string RequestFriend(const ApiRequest& request, Session& session) {
    using Result = RequestFriendTransaction::Response::Result;
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    const int me = session.user->userID;
    RequestFriendTransaction::Response answer;
    DevServerState mine = MyState(session);
    // A request already sent and an existing friendship get the same result. One waiting from the
    // other side does not stop this, so two players can have requests to each other open at once.
    if (Has(mine.friendRequestsSent, *other) || Has(mine.friends, *other)) {
        answer.result = static_cast<int>(Result::RequestExist);
        return feature::TypedReply(answer);
    }
    // False means that the other user does not exist, and nothing has been changed. On success the
    // request stands in the sender's sent list and in the other's received list.
    if (!BothSides(
            session, *other, [&](DevServerState& s) { Add(s.friendRequestsSent, *other); },
            [&](DevServerState& s) { Add(s.friendRequestsReceived, me); }))
        return reply::Error(reply::c_request);
    answer.result = static_cast<int>(Result::OK);
    return feature::TypedReply(answer);
}

std::string GetFriendList(const ApiRequest&, Session& session) {
    GetFriendListTransaction::Response answer;
    answer.friendList = feature::Supporters(session, MyState(session).friends, true);
    return feature::TypedReply(answer);
}

std::string GetFriendRequestList(const ApiRequest&, Session& session) {
    // Read once, so both lists of the reply come from the same state.
    DevServerState mine = MyState(session);
    GetFriendRequestListTransaction::Response answer;
    answer.friendRequestMine = feature::Supporters(session, mine.friendRequestsSent, false);
    answer.friendRequestTheirs = feature::Supporters(session, mine.friendRequestsReceived, false);
    return feature::TypedReply(answer);
}

// The requests still waiting for the sender, read afresh so that a reply reflects the edit just
// made.
FriendPlayerList RequestsTheirs(Session& session) {
    return feature::Supporters(session, MyState(session).friendRequestsReceived, false);
}

std::string AcceptFriendRequest(const ApiRequest& request, Session& session) {
    using Result = AcceptFriendRequestTransaction::Response::Result;
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    const int me = session.user->userID;
    DevServerState mine = MyState(session);
    AcceptFriendRequestTransaction::Response answer;
    // Without a waiting request nothing is edited: errorCode says whether the two are friends
    // already or the request has gone, and the reply still carries the current list so the client
    // can catch up.
    if (!Has(mine.friendRequestsReceived, *other))
        answer.errorCode =
            static_cast<int>(Has(mine.friends, *other) ? Result::AlreadyFriend : Result::AlreadyWithdraw);
    else
        BothSides(
            session, *other,
            [&](DevServerState& s) {
                // Both directions are cleared, because the two players may have asked each other.
                // Otherwise a request between friends would stay in the lists.
                std::erase(s.friendRequestsReceived, *other);
                std::erase(s.friendRequestsSent, *other);
                Add(s.friends, *other);
            },
            [&](DevServerState& s) {
                // The mirror image in the other player's record: what was received there was sent
                // here.
                std::erase(s.friendRequestsSent, me);
                std::erase(s.friendRequestsReceived, me);
                Add(s.friends, me);
            });
    answer.friendRequestTheirs = RequestsTheirs(session);
    return feature::TypedReply(answer);
}

// Takes the request from `other` out of both records. Erasing an ID that is not listed does
// nothing, so refusing a request already withdrawn is harmless, and a request in the opposite
// direction stays.
void Refuse(Session& session, int other) {
    const int me = session.user->userID;
    BothSides(
        session, other, [&](DevServerState& s) { std::erase(s.friendRequestsReceived, other); },
        [&](DevServerState& s) { std::erase(s.friendRequestsSent, me); });
}

std::string RefuseFriendRequest(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    Refuse(session, *other);
    RefuseFriendRequestTransaction::Response answer;
    answer.friendRequestTheirs = RequestsTheirs(session);
    return feature::TypedReply(answer);
}

std::string RefuseFriendRequestArray(const ApiRequest& request, Session& session) {
    // The values are parsed before any request is refused, so one malformed ID rejects the batch
    // with nothing changed. With no such field the list is empty and the reply just shows the
    // waiting requests.
    auto ids = feature::IntFields(request, "ReqUserID[]");
    if (!ids) return reply::Error(reply::c_request);
    for (int id : *ids)
        if (id != session.user->userID) Refuse(session, id);
    RefuseFriendRequestTransaction::Response answer;
    answer.friendRequestTheirs = RequestsTheirs(session);
    return feature::TypedReply(answer);
}

std::string WithdrawFriendRequest(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "ToUserID");
    if (!other) return reply::Error(reply::c_request);
    const int me = session.user->userID;
    // The reverse of Refuse: if user 5 withdraws a request to user 9, 9 leaves the sent list of 5
    // and 5 leaves the received list of 9.
    BothSides(
        session, *other, [&](DevServerState& s) { std::erase(s.friendRequestsSent, *other); },
        [&](DevServerState& s) { std::erase(s.friendRequestsReceived, me); });
    WithdrawFriendRequestTransaction::Response answer;
    answer.friendRequestMine = feature::Supporters(session, MyState(session).friendRequestsSent, false);
    return feature::TypedReply(answer);
}

std::string RemoveFriend(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "FriendUserID");
    if (!other) return reply::Error(reply::c_request);
    const int me = session.user->userID;
    // Ends the friendship for both players; pending request lists are not touched.
    BothSides(
        session, *other, [&](DevServerState& s) { std::erase(s.friends, *other); },
        [&](DevServerState& s) { std::erase(s.friends, me); });
    RemoveFriendTransaction::Response answer;
    answer.friendList = feature::Supporters(session, MyState(session).friends, true);
    return feature::TypedReply(answer);
}

std::string GetFriendComment(const ApiRequest&, Session& session) {
    GetFriendCommentTransaction::Response answer;
    answer.comment = MyState(session).comment;
    return feature::TypedReply(answer);
}

std::string UpdateFriendComment(const ApiRequest& request, Session& session) {
    const std::string* comment = request.form.Last("Comment");
    if (!comment) return reply::Error(reply::c_request);
    // Longer than the client's field allows, or not text the game shows: refused as too long.
    if (!engine::Utf8::IsValid(*comment) || engine::Utf8::Utf16Length(*comment) > c_commentLength ||
        Util::IsUnsupportedCharacterExists(*comment)) {
        // The refusal is an ordinary reply with result 1, not an error reply. The limit counts
        // UTF-16 units, so a character outside the basic plane uses two, and eight of those fill
        // the 16.
        UpdateFriendCommentTransaction::Response refused;
        refused.result = 1;
        return feature::TypedReply(refused);
    }
    int code = ChangePlayer(session, [&](PlayerInfo&, DevServerState& state) {
        state.comment = *comment;
        return 0;
    });
    // A nonzero code from ChangePlayer goes to the client unchanged.
    if (code != 0) return reply::Error(code);
    UpdateFriendCommentTransaction::Response answer;
    answer.comment = *comment;
    return feature::TypedReply(answer);
}

// The players whose name is exactly the one asked, other than the sender.
std::string SearchFriendByUserName(const ApiRequest& request, Session& session) {
    const std::string* name = request.form.Last("SearchName");
    if (!name) return reply::Error(reply::c_request);
    // Must come before the scan below, or the first search in a new store would not find the demo
    // players.
    SeedDemoPlayers(session);
    const DevServerState mine = MyState(session);
    std::vector<int> found;
    // An empty name is not searched for, since it would match the players who have not set one.
    // The reply is then an empty list.
    if (!name->empty())
        for (const auto& player : RecentDigests(session.db, session.user->userID, c_searchScan))
            if (player->name == *name) found.push_back(player->userID);
    SearchFriendByUserNameTransaction::Response answer;
    answer.friendList = feature::Supporters(session, found, false);
    // Supporters gives one flag to the whole list, so it is corrected here for the players who are
    // friends.
    for (auto& player : answer.friendList) player->isFriend = Has(mine.friends, player->userID);
    return feature::TypedReply(answer);
}

// Named players who are neither friends nor in a request with the sender.
std::string SearchFriendByRecommended(const ApiRequest&, Session& session) {
    SeedDemoPlayers(session);
    const DevServerState mine = MyState(session);
    std::vector<int> picked;
    for (const auto& player : RecentDigests(session.db, session.user->userID, c_searchScan)) {
        // Players come newest first, so the offer holds the ten most recent who pass the filter,
        // fewer if the scan runs out.
        if (static_cast<int>(picked.size()) >= c_recommendNum) break;
        const int userID = player->userID;
        // Requests in either direction rule a player out, as does an empty name, which would leave
        // nothing to show in the list.
        if (Has(mine.friends, userID) || Has(mine.friendRequestsSent, userID) ||
            Has(mine.friendRequestsReceived, userID) || player->name.empty())
            continue;
        picked.push_back(userID);
    }
    SearchFriendByRecommendedTransaction::Response answer;
    answer.friendList = feature::Supporters(session, picked, false);
    return feature::TypedReply(answer);
}

// A friend exterminates the vermin on one of the player's farms: the farm then grows well and
// tells its owner who helped. The helper is thanked with the fixture's incentive once a game day;
// later help that day stands, answered 10001 without a reward. 10000: nothing to exterminate.
constexpr int c_noVermin = 10000;
constexpr int c_rewardTaken = 10001;

// Works in two steps: the friend's farm is changed first, then the sender's record takes the
// reward. Refusing the reward in the second step does not undo the first, which is why help given
// later the same day still counts for the friend.
std::string FriendVerminErase(const ApiRequest& request, Session& session,
                              const std::filesystem::path& devData) {
    auto friendID = OtherUser(request, session, "FriendID");
    if (!friendID) return reply::Error(reply::c_request);
    const int me = session.user->userID;
    // Someone who is not a friend gets the same code as a friend without vermin.
    if (!Has(MyState(session).friends, *friendID)) return reply::Error(c_noVermin);
    const int exterminated = ChangePlayer(session, *friendID, [&](PlayerInfo& player, DevServerState&) {
        // One call clears one farm, the first that qualifies; a friend with two such farms takes
        // two calls. Empty slots in the list are skipped.
        for (auto& farm : player.farmList)
            if (farm && feature::FriendMayExterminate(*farm)) {
                // Good is no longer Normal, so FriendMayExterminate turns false and a second
                // helper cannot clear the same farm.
                farm->plantCondition = eFarmPlantCondition::Good;
                // Records the helper's user ID for the farm's owner.
                farm->friendVermin = me;
                return 0;
            }
        return c_noVermin;
    });
    if (exterminated != 0) return reply::Error(exterminated);
    // Read after the farm has changed and before the sender's record is edited; the reward lambda
    // below just uses the result.
    auto incentive =
        feature::Fixture<FriendFarmIncentiveResponse>(devData, "Game/Friend/FriendVerminErase.php");
    FriendFarmIncentiveResponse answer;
    const int rewarded = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        const std::string today = GameDay();
        if (state.friendVerminRewardDay == today) return c_rewardTaken;
        // The day is marked ahead of the reward, so with no usable fixture the request succeeds
        // without incentive data and the day's reward counts as taken.
        state.friendVerminRewardDay = today;
        if (!incentive || !incentive->incentiveData) return 0;
        const FriendFarmIncentiveMasterInfo& reward = *incentive->incentiveData;
        // Items need an ID and a count; the other three kinds are plain balances and use ItemNum
        // alone.
        switch (reward.Category) {
            case eObjectType::Item:
                player.AddItem(reward.ItemID, reward.ItemNum);
                break;
            case eObjectType::GM:
                player.AddGM(reward.ItemNum);
                break;
            case eObjectType::RM:
                player.AddRM(reward.ItemNum);
                break;
            case eObjectType::Ring:
                player.AddRing(reward.ItemNum);
                break;
            default:
                return c_refused;  // no other kind is handed out here
        }
        // Set after the reward has been added, so the reply names an incentive only if the player
        // got it.
        answer.incentiveData = incentive->incentiveData;
        return 0;
    });
    if (rewarded != 0) return reply::Error(rewarded);
    return feature::TypedReply(answer);
}

}  // namespace

void RegisterFriendHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Friend/RequestFriend.php", Router::eFields::Common, RequestFriend);
    router.Register("Game/Friend/GetFriendList.php", Router::eFields::Common, GetFriendList);
    router.Register("Game/Friend/GetFriendRequestList.php", Router::eFields::Common, GetFriendRequestList);
    router.Register("Game/Friend/AcceptFriendRequest.php", Router::eFields::Common, AcceptFriendRequest);
    router.Register("Game/Friend/RefuseFriendRequest.php", Router::eFields::Common, RefuseFriendRequest);
    router.Register("Game/Friend/RefuseFriendRequest_Array.php", Router::eFields::Common,
                    RefuseFriendRequestArray);
    router.Register("Game/Friend/WithdrawFriendRequest.php", Router::eFields::Common, WithdrawFriendRequest);
    router.Register("Game/Friend/RemoveFriend.php", Router::eFields::Common, RemoveFriend);
    router.Register("Game/Friend/GetFriendComment.php", Router::eFields::Common, GetFriendComment);
    router.Register("Game/Friend/UpdateFriendComment.php", Router::eFields::Common, UpdateFriendComment);
    router.Register("Game/Friend/SearchFriendByUserName.php", Router::eFields::Common,
                    SearchFriendByUserName);
    router.Register("Game/Friend/SearchFriendByRecommended.php", Router::eFields::Common,
                    SearchFriendByRecommended);
    // The one handler here that needs the devdata folder, for its incentive fixture; the lambda
    // keeps its own copy of the path.
    router.Register("Game/Friend/FriendVerminErase.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return FriendVerminErase(r, s, devData); });
}
