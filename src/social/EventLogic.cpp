/*
 * Answers questions about timed events by scanning the master lists of EventDataManager on each
 * call; nothing is cached here. The time is a parameter, so passing one nowTime to several calls
 * gives answers that agree with each other. Open and closed are judged from the event's times
 * alone, and the queries add the enabled check themselves. The bonus queries form a chain: the
 * open events of a type, then the first bonus row of each, then the product of their rates.
 */
#include "social/EventLogic.h"

#include "social/EventDataManager.h"

// The end is excluded here and included in IsEventClosed, so the two never both hold. With times
// 10 to 20, an event is open at 10 and at 19, and closed at 20.
bool EventLogic::IsEventOpen(const EventMasterInfo& eventMast, engine::DateTime nowTime) {
    return eventMast.startTime <= nowTime && nowTime < eventMast.endTime;
}

std::vector<MasterRef<EventMasterInfo>> EventLogic::GetOpenEventMasterInfoListWithEventType(
    engine::DateTime nowTime, eEventType eventType) {
    return master::FindAll(EventDataManager::Instance()->GetEventMasterInfoList(),
                           [&](const EventMasterInfo& e) {
                               return e.enabled && e.eventType == eventType && IsEventOpen(e, nowTime);
                           });
}

MasterRef<BonusEventMasterInfo> EventLogic::GetBonusEventMasterInfo(int eventID) {
    return master::FindFirst(EventDataManager::Instance()->GetBonusEventMasterInfoList(),
                             [&](const BonusEventMasterInfo& b) { return b.eventID == eventID; });
}

std::vector<MasterRef<BonusEventMasterInfo>> EventLogic::GetOpenBonusEventMasterInfoList(
    engine::DateTime nowTime, eEventType eventType) {
    std::vector<MasterRef<BonusEventMasterInfo>> out;
    // An open event without a bonus row is skipped, so the result can be shorter than the list of
    // open events.
    for (const auto& eventMast : GetOpenEventMasterInfoListWithEventType(nowTime, eventType))
        if (auto bonus = GetBonusEventMasterInfo(eventMast->eventID)) out.push_back(std::move(bonus));
    return out;
}

float EventLogic::CalcOpenBonusEventTotalBonusRate(engine::DateTime nowTime, eEventType eventType) {
    // Starting from 1 leaves a value unchanged when no bonus is open. Rates multiply rather than
    // add: 1.5 and 2.0 give 3.0, and a single row with rate 0 makes the whole product 0.
    float rate = 1.0f;
    for (const auto& bonus : GetOpenBonusEventMasterInfoList(nowTime, eventType)) rate *= bonus->bonusRate;
    return rate;
}

MasterRef<EventMasterInfo> EventLogic::GetEventMasterInfo(int eventID) {
    return master::FindFirst(
        EventDataManager::Instance()->GetEventMasterInfoList(),
        [eventID](const EventMasterInfo& e) { return e.enabled && e.eventID == eventID; });
}

// Works in two passes: it first collects every tied monster, then erases those of closed events. A
// monster tied to two events is therefore released as soon as one enabled event of the two has
// closed. A disabled event, or an eventID with no event row, releases nothing.
std::unordered_set<int> EventLogic::GetEvolveForbiddenMonsterIDList(engine::DateTime nowTime) {
    std::unordered_set<int> ids;
    const auto& limited = EventDataManager::Instance()->GetEventLimitedMonsterMasterInfoList();
    if (!limited) return ids;
    for (const auto& row : *limited)
        if (row) ids.insert(row->monsterID);
    if (ids.empty()) return ids;
    const auto& events = EventDataManager::Instance()->GetEventMasterInfoList();
    // Without events nothing can be shown to have ended, so all the tied monsters stay forbidden.
    if (!events) return ids;
    for (const auto& event : *events) {
        if (!event || !event->enabled || !IsEventClosed(*event, nowTime)) continue;
        for (const auto& row : *limited)
            if (row && row->eventID == event->eventID) ids.erase(row->monsterID);
    }
    return ids;
}

// Not the opposite of IsEventOpen: an event that has yet to start is neither open nor closed.
bool EventLogic::IsEventClosed(const EventMasterInfo& eventMast, engine::DateTime nowTime) {
    return eventMast.endTime <= nowTime;
}

std::vector<MasterRef<EventMasterInfo>> EventLogic::GetEventMasterInfoList() {
    return master::FindAll(EventDataManager::Instance()->GetEventMasterInfoList(),
                           [](const EventMasterInfo& e) { return e.enabled; });
}

std::vector<MasterRef<EventMasterInfo>> EventLogic::GetClosedEventMasterInfoList(engine::DateTime nowTime) {
    return master::FindAll(EventDataManager::Instance()->GetEventMasterInfoList(),
                           [&](const EventMasterInfo& e) { return e.enabled && IsEventClosed(e, nowTime); });
}

MasterRef<EventMasterInfo> EventLogic::GetNextEventMasterInfoWithEventType(engine::DateTime nowTime,
                                                                           eEventType eventType) {
    return master::FindFirst(EventDataManager::Instance()->GetEventMasterInfoList(),
                             [&](const EventMasterInfo& e) {
                                 return e.enabled && e.eventType == eventType && nowTime < e.startTime;
                             });
}

const MasterList<BonusEventMasterInfo>& EventLogic::GetBonusEventMasterInfoList() {
    return EventDataManager::Instance()->GetBonusEventMasterInfoList();
}

const MasterList<EventLimitedMonsterMasterInfo>& EventLogic::GetEventLimitedMonsterMasterInfoList() {
    return EventDataManager::Instance()->GetEventLimitedMonsterMasterInfoList();
}

std::vector<MasterRef<EventLimitedMonsterMasterInfo>>
EventLogic::GetEventLimitedMonsterMasterInfoListWithEventID(int eventID) {
    return master::FindAll(
        GetEventLimitedMonsterMasterInfoList(),
        [eventID](const EventLimitedMonsterMasterInfo& r) { return r.eventID == eventID; });
}
