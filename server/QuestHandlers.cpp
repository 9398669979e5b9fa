#include "data/PlayerInfo.h"
#include "net/ContinueBattleTransaction.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"

namespace {

// A lost battle is continued for the price of the continue service, as the client's offline
// continue takes it; with fewer stones the request is refused with the not-enough code and
// nothing is taken.
std::string ContinueBattle(const ApiRequest& request, Session& session) {
    if (!feature::IntField(request, "QuestID")) return reply::Error(reply::c_request);
    const int price = ContinueBattleTransaction::Price();
    return reply::Error(game_rules::ChangePlayer(session, [&](PlayerInfo& player) {
        if (player.rm < price) return ContinueBattleTransaction::StoneNotEnoughCode;
        player.AddRM(-price);
        return 0;
    }));
}

// The start fixture with the player's BP as it stands.
std::string StartQuest(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto start = feature::RequestObject(request);
    if (!start || !start->contains("questID")) return reply::Error(reply::c_request);
    auto answer = reply::Json::parse(feature::FixtureReply(devData, "Game/Quest/StartQuest.php"));
    game_rules::ReadPlayer(session, session.user->userID,
                           [&](PlayerInfo& player) { answer["bp"] = player.bp; });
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
