#include <algorithm>

#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

namespace {

using feature::Json;

// Friend state of one user: lists of user ids under "devserver".
Json& IdList(Json& player, const char* key) {
    Json& state = player["devserver"];
    if (!state.is_object()) state = Json::object();
    return feature::ListAt(state, key);
}

bool Has(const Json& list, int id) {
    return std::find(list.begin(), list.end(), Json(id)) != list.end();
}

void Remove(Json& list, int id) {
    Json kept = Json::array();
    for (const Json& entry : list)
        if (entry != Json(id)) kept.push_back(entry);
    list = std::move(kept);
}

void Add(Json& list, int id) {
    if (!Has(list, id)) list.push_back(id);
}

// The players of a list of ids, as supporter records.
Json Players(Session& session, int userID, const char* key, bool isFriend) {
    Json players = Json::array();
    auto me = session.db.LoadPlayer(userID);
    if (!me) return players;
    for (const Json& id : IdList(*me, key)) {
        if (!id.is_number_integer()) continue;
        auto other = session.db.LoadPlayer(id.get<int>());
        if (!other) continue;
        Json& state = (*other)["devserver"];
        players.push_back(Json{{"userID", id},
                               {"name", other->value("name", "")},
                               {"rank", feature::IntAt(*other, "rank", 1)},
                               {"isFriend", isFriend},
                               {"comment", state.is_object() ? state.value("comment", "") : ""}});
    }
    return players;
}

// Changes both sides of a friend relation; false when the other user does not exist.
bool BothSides(Session& session, int other, const std::function<void(Json& mine)>& changeMine,
               const std::function<void(Json& theirs)>& changeTheirs) {
    if (!session.db.FindUser(other)) return false;
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        changeMine(player);
        return true;
    });
    session.db.UpdatePlayer(other, [&](Json& player) {
        changeTheirs(player);
        return true;
    });
    return true;
}

std::optional<int> OtherUser(const ApiRequest& request, Session& session, const char* field) {
    auto id = feature::IntField(request, field);
    if (!id || *id == session.user->userID) return std::nullopt;
    return id;
}

std::string RequestFriend(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    int me = session.user->userID;
    auto mine = session.db.LoadPlayer(me);
    if (mine && (Has(IdList(*mine, "friendRequestsSent"), *other) || Has(IdList(*mine, "friends"), *other)))
        return reply::Text(reply::Json{{"Error", 0}, {"result", 3}});  // RequestExist
    if (!BothSides(
            session, *other, [&](Json& p) { Add(IdList(p, "friendRequestsSent"), *other); },
            [&](Json& p) { Add(IdList(p, "friendRequestsReceived"), me); }))
        return reply::Error(reply::c_request);
    return reply::Text(reply::Json{{"Error", 0}, {"result", 0}});
}

std::string GetFriendList(const ApiRequest&, Session& session) {
    return reply::Text(
        reply::Json{{"Error", 0}, {"friendList", Players(session, session.user->userID, "friends", true)}});
}

std::string GetFriendRequestList(const ApiRequest&, Session& session) {
    int me = session.user->userID;
    return reply::Text(
        reply::Json{{"Error", 0},
                    {"friendRequestMine", Players(session, me, "friendRequestsSent", false)},
                    {"friendRequestTheirs", Players(session, me, "friendRequestsReceived", false)}});
}

std::string AcceptFriendRequest(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    int me = session.user->userID;
    auto mine = session.db.LoadPlayer(me);
    int code = 0;
    if (!mine || !Has(IdList(*mine, "friendRequestsReceived"), *other))
        code = mine && Has(IdList(*mine, "friends"), *other) ? 1 : 2;  // AlreadyFriend, AlreadyWithdraw
    else
        BothSides(
            session, *other,
            [&](Json& p) {
                Remove(IdList(p, "friendRequestsReceived"), *other);
                Remove(IdList(p, "friendRequestsSent"), *other);
                Add(IdList(p, "friends"), *other);
            },
            [&](Json& p) {
                Remove(IdList(p, "friendRequestsSent"), me);
                Remove(IdList(p, "friendRequestsReceived"), me);
                Add(IdList(p, "friends"), me);
            });
    return reply::Text(
        reply::Json{{"Error", 0},
                    {"errorCode", code},
                    {"friendRequestTheirs", Players(session, me, "friendRequestsReceived", false)}});
}

void Refuse(Session& session, int other) {
    int me = session.user->userID;
    BothSides(
        session, other, [&](Json& p) { Remove(IdList(p, "friendRequestsReceived"), other); },
        [&](Json& p) { Remove(IdList(p, "friendRequestsSent"), me); });
}

std::string RefuseFriendRequest(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "RequestUserID");
    if (!other) return reply::Error(reply::c_request);
    Refuse(session, *other);
    return reply::Text(reply::Json{
        {"Error", 0},
        {"errorCode", 0},
        {"friendRequestTheirs", Players(session, session.user->userID, "friendRequestsReceived", false)}});
}

std::string RefuseFriendRequestArray(const ApiRequest& request, Session& session) {
    auto ids = feature::IntFields(request, "ReqUserID[]");
    if (!ids) return reply::Error(reply::c_request);
    for (int id : *ids)
        if (id != session.user->userID) Refuse(session, id);
    return reply::Text(reply::Json{
        {"Error", 0},
        {"errorCode", 0},
        {"friendRequestTheirs", Players(session, session.user->userID, "friendRequestsReceived", false)}});
}

std::string WithdrawFriendRequest(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "ToUserID");
    if (!other) return reply::Error(reply::c_request);
    int me = session.user->userID;
    BothSides(
        session, *other, [&](Json& p) { Remove(IdList(p, "friendRequestsSent"), *other); },
        [&](Json& p) { Remove(IdList(p, "friendRequestsReceived"), me); });
    return reply::Text(reply::Json{{"Error", 0},
                                   {"errorCode", 0},
                                   {"friendRequestMine", Players(session, me, "friendRequestsSent", false)}});
}

std::string RemoveFriend(const ApiRequest& request, Session& session) {
    auto other = OtherUser(request, session, "FriendUserID");
    if (!other) return reply::Error(reply::c_request);
    int me = session.user->userID;
    BothSides(
        session, *other, [&](Json& p) { Remove(IdList(p, "friends"), *other); },
        [&](Json& p) { Remove(IdList(p, "friends"), me); });
    return reply::Text(reply::Json{{"Error", 0}, {"friendList", Players(session, me, "friends", true)}});
}

std::string GetFriendComment(const ApiRequest&, Session& session) {
    auto player = session.db.LoadPlayer(session.user->userID);
    std::string comment;
    if (player && player->contains("devserver") && (*player)["devserver"].is_object())
        comment = (*player)["devserver"].value("comment", "");
    return reply::Text(reply::Json{{"Error", 0}, {"comment", comment}});
}

std::string UpdateFriendComment(const ApiRequest& request, Session& session) {
    const std::string* comment = request.form.Last("Comment");
    if (!comment) return reply::Error(reply::c_request);
    session.db.UpdatePlayer(session.user->userID, [&](Json& player) {
        Json& state = player["devserver"];
        if (!state.is_object()) state = Json::object();
        state["comment"] = *comment;
        return true;
    });
    return reply::Text(reply::Json{{"Error", 0}, {"result", 0}, {"comment", *comment}});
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
    for (const char* path :
         {"Game/Friend/SearchFriendByUserName.php", "Game/Friend/SearchFriendByRecommended.php",
          "Game/Friend/FriendVerminErase.php"})
        feature::RegisterFixture(router, devData, path);
}
