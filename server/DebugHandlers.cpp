/*
 * Answers developer requests: an arena battle data set, two player searches, and an echo of posted
 * bytes. RegisterDebugHandlers puts the first three on the Router, whose handlers return the reply
 * as a string. The arena reply joins master lists from the shared ArenaDataManager with demo
 * opponents looked up under devData on each request. Both searches build a list of ID and name
 * pairs and hand it to SearchReply, so their answers have the same shape. The echo is registered
 * straight on the HTTP server and sets status and content type itself.
 */
#include "server/DebugHandlers.h"

#include <httplib.h>

#include <string>
#include <vector>

#include "data/MasterList.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "net/BaseResponse.h"
#include "server/ArenaDemo.h"
#include "server/Database.h"
#include "server/FeatureReplies.h"
#include "server/Form.h"
#include "server/Reply.h"

namespace {

// Passed to the store with a name search; the search by ID yields one player at most and needs no
// limit.
constexpr int kSearchLimit = 50;
// A search the typed text cannot make (no name, an id that is no number): a feature error, which
// the screen shows itself, not a broken request.
constexpr int kBadSearch = 10001;

struct DebugArenaBattleInfo : BaseResponse {
    std::shared_ptr<ArenaCommonMasterInfo> arenaCommonMasterInfo;
    MasterList<ArenaMasterInfo> arenaMasterInfoList;
    MasterList<ArenaEventMasterInfo> arenaEventMasterInfoList;
    MasterList<ArenaEventMonsterBonusMasterInfo> arenaEventMonsterBonusMasterInfoList;
    RecordList<ArenaEventOpponentInfo> arenaEventOpponentInfoList;
    RecordList<ArenaEventOpponentMonsterInfo> arenaEventOpponentMonsterInfoList;

    FIELDS_BASE(BaseResponse, arenaCommonMasterInfo, arenaMasterInfoList, arenaEventMasterInfoList,
                arenaEventMonsterBonusMasterInfoList, arenaEventOpponentInfoList,
                arenaEventOpponentMonsterInfoList)
};

// The demo opponents stand for the first arena event, the one the debug scene plays.
std::string GetDebugArenaBattleInfo(const std::filesystem::path& devData) {
    const ArenaDataManager* arena = ArenaDataManager::Instance();
    DebugArenaBattleInfo answer;
    answer.arenaCommonMasterInfo = arena->GetArenaCommonMasterInfo();
    answer.arenaMasterInfoList = arena->GetArenaMasterInfoList();
    answer.arenaEventMasterInfoList = arena->GetArenaEventMasterInfoList();
    answer.arenaEventMonsterBonusMasterInfoList = arena->GetArenaEventMonsterBonusMasterInfoList();
    const auto& events = answer.arenaEventMasterInfoList;
    // An absent list, an empty one or a null first entry gives event ID 0, and the opponents are
    // then sent with that.
    const int eventID = events && !events->empty() && events->front() ? events->front()->arenaEventID : 0;
    // Without the demo data the reply still goes out, with the masters and two empty opponent
    // lists.
    if (auto demo = feature::Fixture<DemoArena>(devData, kArenaDemoPath)) {
        for (const auto& info : demo->opponentInfoList) {
            if (!info) continue;
            // The event ID is written to a copy, so the demo's own record keeps the ID it was
            // loaded with.
            auto opponent = std::make_shared<ArenaEventOpponentInfo>(*info);
            opponent->arenaEventID = eventID;
            answer.arenaEventOpponentInfoList.push_back(opponent);
        }
        for (const auto& monster : demo->opponentMonsterInfoList) {
            if (!monster) continue;
            auto copy = std::make_shared<ArenaEventOpponentMonsterInfo>(*monster);
            copy->arenaEventID = eventID;
            answer.arenaEventOpponentMonsterInfoList.push_back(copy);
        }
    }
    return feature::TypedReply(answer);
}

// Finding nobody is a success: the reply then has Error 0 and an empty Buf. One match gives, for
// example, Error 0 and Buf [{"UserID":7,"Name":"Ann"}].
std::string SearchReply(const std::vector<std::pair<int, std::string>>& found) {
    reply::Json buf = reply::Json::array();
    for (const auto& [userID, name] : found) buf.push_back(reply::Json{{"UserID", userID}, {"Name", name}});
    return reply::Text(reply::Json{{"Error", 0}, {"Buf", std::move(buf)}});
}

// The typed name is the player's input: it reaches the store only as a bound parameter.
std::string SearchUserName(const ApiRequest& request, Session& session) {
    const std::string* name = request.form.Last("UserName");
    if (!name) return reply::Error(kBadSearch);
    return SearchReply(session.db.FindPlayersByName(*name, kSearchLimit));
}

std::string SearchUserID(const ApiRequest& request, Session& session) {
    const auto id = feature::IntField(request, "SearchID");
    if (!id) return reply::Error(kBadSearch);
    std::vector<std::pair<int, std::string>> found;
    // An ID without a stored player leaves the list empty, unlike an unreadable ID, which is
    // answered with kBadSearch.
    if (auto player = session.db.LoadPlayer(*id)) {
        const auto name = player->find("name");
        // A record whose name is missing or not a string is still reported, with an empty name.
        found.emplace_back(*id, name != player->end() && name->is_string() ? name->get<std::string>() : "");
    }
    return SearchReply(found);
}

}  // namespace

void RegisterDebugHandlers(Router& router, const std::filesystem::path& devData) {
    // The path is captured by value because the handler runs after this function has returned.
    router.Register("Game/Debug/GetDebugArenaBattleInfo.php", Router::eFields::Common,
                    [devData](const ApiRequest&, Session&) { return GetDebugArenaBattleInfo(devData); });
    router.Register("Test/TestSearchUserName.php", Router::eFields::Common, SearchUserName);
    router.Register("Test/TestSearchUserID.php", Router::eFields::Common, SearchUserID);
}

void RegisterBinaryEchoRoute(httplib::Server& http) {
    http.Post("/appli/vd/php/Test/Binary/TestBinaryData.php",
              [](const httplib::Request& req, httplib::Response& res) {
                  const std::optional<Form> form = Form::Parse(req.body);
                  // A body that cannot be parsed and a form without the field both end as a null
                  // pointer here, so both get the 400 page.
                  const std::string* message = form ? form->Last("message") : nullptr;
                  if (!message) {
                      res.status = 400;
                      res.set_content("TestBinaryData: no field \"message\"", "text/plain; charset=utf-8");
                      return;
                  }
                  // The string carries its own length, so zero bytes inside the message are sent
                  // too.
                  res.set_content(*message, "application/octet-stream");
              });
}
