#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

namespace {

using feature::Json;

// A lost battle is continued for 10 stones; with fewer the balance becomes 0, as on the device.
std::string ContinueBattle(const ApiRequest& request, Session& session) {
    if (!feature::IntField(request, "QuestID")) return reply::Error(reply::c_request);
    session.db.UpdatePlayer(session.user->userID, [](Json& player) {
        feature::AddCurrency(player, "rm", -10);
        return true;
    });
    return reply::Error(0);
}

// The start fixture with the player's BP as it stands.
std::string StartQuest(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto start = feature::RequestObject(request);
    if (!start || !start->contains("questID")) return reply::Error(reply::c_request);
    auto answer = reply::Json::parse(feature::FixtureReply(devData, "Game/Quest/StartQuest.php"));
    if (auto player = session.db.LoadPlayer(session.user->userID))
        answer["bp"] = feature::IntAt(*player, "bp");
    return reply::Text(answer);
}

std::string RequestFixture(const ApiRequest& request, const std::filesystem::path& devData,
                           const std::string& path) {
    if (!feature::RequestObject(request)) return reply::Error(reply::c_request);
    return feature::FixtureReply(devData, path);
}

}  // namespace

void RegisterQuestHandlers(Router& router, const std::filesystem::path& devData) {
    for (const char* path : {"Game/Quest/GetSupporterInfo.php", "Game/Friend/FriendSupportRequest.php",
                             "Game/Quest/ResumeQuest.php", "Game/RaidBoss/GetRaidBossBattleInfo.php",
                             "Game/RaidBoss/ResumeRaidBossBattle.php", "Game/Arena/GetArenaEventState.php",
                             "Game/Arena/GetPlayerArenaEventInfo.php", "Game/Arena/StartArenaBattle.php",
                             "Game/Arena/StartArenaChainBattle.php", "Game/Arena/GradeDown.php",
                             "Game/Event/GetPlayerClosedEventInfo.php"})
        feature::RegisterFixture(router, devData, path);
    for (const char* path :
         {"Game/Quest/FinishQuest.php", "Game/RaidBoss/GetRaidBossBattleEntryInfo.php",
          "Game/RaidBoss/StartRaidBossBattle.php", "Game/RaidBoss/ReportRaidBossBattleProgress.php",
          "Game/RaidBoss/RequestRaidBossBattleRescue.php", "Game/Arena/ReportArenaBattleResult.php",
          "Game/Arena/FinishArenaBattle.php"})
        router.Register(path, Router::eFields::Common,
                        [devData, p = std::string(path)](const ApiRequest& request, Session&) {
                            return RequestFixture(request, devData, p);
                        });
    router.Register("Game/Quest/StartQuest.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return StartQuest(request, session, devData);
                    });
    router.Register("Game/Battle/ContinueBattle.php", Router::eFields::Common, ContinueBattle);
}
