#pragma once

#include <unordered_set>
#include <vector>

#include "data/MasterList.h"
#include "engine/text/DateTime.h"
#include "social/EventMasterInfo.h"

// Rules of timed events, answered from the event masters at the time the caller passes (the
// server-corrected GlobalMgr::GetNow). Times compare by tick count.
class EventLogic {
public:
    // startTime <= nowTime < endTime; enabled is not looked at.
    static bool IsEventOpen(const EventMasterInfo& eventMast, engine::DateTime nowTime);

    // endTime <= nowTime; enabled is not looked at.
    static bool IsEventClosed(const EventMasterInfo& eventMast, engine::DateTime nowTime);

    // Every enabled event, in master order.
    static std::vector<MasterRef<EventMasterInfo>> GetEventMasterInfoList();
    // Every enabled event of any type that has closed by nowTime, in master order.
    static std::vector<MasterRef<EventMasterInfo>> GetClosedEventMasterInfoList(engine::DateTime nowTime);
    // The first enabled event of the type in master order whose start is strictly after nowTime
    // (not the one that starts soonest), or none.
    static MasterRef<EventMasterInfo> GetNextEventMasterInfoWithEventType(engine::DateTime nowTime,
                                                                          eEventType eventType);
    static const MasterList<BonusEventMasterInfo>& GetBonusEventMasterInfoList();
    static const MasterList<EventLimitedMonsterMasterInfo>& GetEventLimitedMonsterMasterInfoList();
    static std::vector<MasterRef<EventLimitedMonsterMasterInfo>>
    GetEventLimitedMonsterMasterInfoListWithEventID(int eventID);

    // The first enabled event with the id, or none.
    static MasterRef<EventMasterInfo> GetEventMasterInfo(int eventID);

    // The monsters tied to events, less those of enabled events that have ended by nowTime: they
    // cannot be evolved into yet.
    static std::unordered_set<int> GetEvolveForbiddenMonsterIDList(engine::DateTime nowTime);

    // Every enabled event of the type open at nowTime, in master order.
    static std::vector<MasterRef<EventMasterInfo>> GetOpenEventMasterInfoListWithEventType(
        engine::DateTime nowTime, eEventType eventType);

    // The first bonus row of the event, or none.
    static MasterRef<BonusEventMasterInfo> GetBonusEventMasterInfo(int eventID);

    // The first bonus row of each open event of the type, in master order of the events.
    static std::vector<MasterRef<BonusEventMasterInfo>> GetOpenBonusEventMasterInfoList(
        engine::DateTime nowTime, eEventType eventType);

    // The product, in single precision and in that order, of the rates of those rows; 1.0 with none.
    static float CalcOpenBonusEventTotalBonusRate(engine::DateTime nowTime, eEventType eventType);
};
