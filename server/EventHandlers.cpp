#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "social/EventLogic.h"
#include "social/EventTransactionRecords.h"

namespace {

// The sender's records of closed events of one type: the demo records of the fixture whose events
// are enabled, of that type and over by the server's clock, in the fixture's order.
std::string GetPlayerClosedEventInfo(const ApiRequest& request, Session& session,
                                     const std::filesystem::path& devData) {
    auto type = feature::IntField(request, "EventType");
    if (!type) return reply::Error(reply::c_request);
    auto records = feature::Fixture<GetPlayerClosedEventInfoResponse>(
        devData, "Game/Event/GetPlayerClosedEventInfo.php");
    GetPlayerClosedEventInfoResponse answer;
    answer.playerEventInfoList.emplace();
    const engine::DateTime now = game_rules::Now();
    if (records && records->playerEventInfoList)
        for (PlayerEventInfo record : *records->playerEventInfoList) {
            auto event = EventLogic::GetEventMasterInfo(record.eventID);
            if (!event || static_cast<int>(event->eventType) != *type ||
                !EventLogic::IsEventClosed(*event, now))
                continue;
            record.userID = session.user->userID;
            answer.playerEventInfoList->push_back(record);
        }
    return feature::TypedReply(answer);
}

}  // namespace

void RegisterEventHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register(
        "Game/Event/GetPlayerClosedEventInfo.php", Router::eFields::Common,
        [devData](const ApiRequest& r, Session& s) { return GetPlayerClosedEventInfo(r, s, devData); });
}
