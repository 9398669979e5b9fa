/*
 * Lists a player's results in closed events and lets tests plant an arena result for that list.
 * The listing gathers arena records from the player record and raid points from raid_boss, filters
 * both by the requested type and by closing time, then sorts them by event end.
 * SetArenaEventRecord writes the same arenaEventList that the listing reads, so a planted result
 * shows up once its event is closed and its type is asked for.
 */
#include <algorithm>
#include <vector>

#include "data/PlayerInfo.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/RaidBossState.h"
#include "social/EventLogic.h"
#include "social/EventTransactionRecords.h"

namespace {

// The sender's records of closed events of one type, built from what the player's own record
// holds: the arena events played (points and ranking of the record) and the raid events whose
// bosses were beaten (points, and the place among the stored players). Newest event first.
std::string GetPlayerClosedEventInfo(const ApiRequest& request, Session& session) {
    auto type = feature::IntField(request, "EventType");
    if (!type) return reply::Error(reply::c_request);
    const int self = session.user->userID;
    // Taken once, so that all events are judged closed or open at the same moment.
    const engine::DateTime now = game_rules::Now();
    std::vector<std::pair<engine::DateTime, PlayerEventInfo>> records;
    // Drops events without a master, of another type or still open. The end time is stored beside
    // the record only as the sort key and is not sent.
    auto add = [&](int eventID, int points, int ranking) {
        auto event = EventLogic::GetEventMasterInfo(eventID);
        if (!event || static_cast<int>(event->eventType) != *type || !EventLogic::IsEventClosed(*event, now))
            return;
        records.push_back(
            {event->endTime, PlayerEventInfo{self, eventID, points, eEventPlayerState::Finished, ranking}});
    };
    std::vector<std::shared_ptr<PlayerArenaEventInfo>> arena;
    // Copies the list of pointers out of the callback, so the loop below runs after ReadPlayer has
    // returned.
    game_rules::ReadPlayer(session, self, [&](PlayerInfo& player) { arena = player.arenaEventList; });
    for (const auto& record : arena)
        if (record) add(record->arenaEventID, record->arenaPoint, record->arenaRanking);
    for (const RaidEventPoints& points : raid_boss::EventPoints(session, self)) {
        auto event = EventLogic::GetEventMasterInfo(points.eventID);
        // The same test as in add, made earlier so that a ranking is worked out only for events
        // that will be listed.
        if (!event || static_cast<int>(event->eventType) != *type || !EventLogic::IsEventClosed(*event, now))
            continue;
        add(points.eventID, points.points, raid_boss::EventRanking(session, points.eventID, points.points));
    }
    // The stable sort keeps events with equal end times in the order they were added, arena before
    // raid.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.first.Ticks() > b.first.Ticks(); });
    GetPlayerClosedEventInfoResponse answer;
    // Creates the list even when nothing matched, so the answer holds an empty list instead of
    // none.
    answer.playerEventInfoList.emplace();
    for (auto& [end, record] : records) answer.playerEventInfoList->push_back(record);
    return feature::TypedReply(answer);
}

// Tests: sets the sender's record of one arena event (points and ranking), as play would leave it.
std::string SetArenaEventRecord(const ApiRequest& request, Session& session) {
    auto eventID = feature::IntField(request, "ArenaEventID");
    auto points = feature::IntField(request, "ArenaPoint");
    auto ranking = feature::IntField(request, "ArenaRanking");
    if (!eventID || !points || !ranking) return reply::Error(reply::c_request);
    const int code = game_rules::ChangePlayer(session, [&](PlayerInfo& player) {
        std::shared_ptr<PlayerArenaEventInfo> record;
        // The loop does not stop at a match, so with duplicate records for an event the last one
        // is changed.
        for (const auto& r : player.arenaEventList)
            if (r && r->arenaEventID == *eventID) record = r;
        // A first result for this event gets a new record; otherwise the existing one is
        // overwritten in place, so repeated calls add no duplicates.
        if (!record) {
            record = std::make_shared<PlayerArenaEventInfo>();
            record->userID = player.userID;
            record->arenaEventID = *eventID;
            player.arenaEventList.push_back(record);
        }
        record->arenaPoint = *points;
        record->arenaRanking = *ranking;
        record->arenaEventState = eEventPlayerState::Finished;
        return 0;
    });
    return code != 0 ? reply::Error(code) : reply::Error(0);
}

}  // namespace

void RegisterEventHandlers(Router& router, const std::filesystem::path&) {
    router.Register("Game/Event/GetPlayerClosedEventInfo.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return GetPlayerClosedEventInfo(r, s); });
    router.Register("Test/SetArenaEventRecord.php", Router::eFields::Common, SetArenaEventRecord);
}
