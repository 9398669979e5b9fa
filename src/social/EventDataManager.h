#pragma once

#include <utility>

#include "data/MasterList.h"
#include "social/EventMasterInfo.h"

// The event master lists, held for the whole run. Each setter keeps the very list it is given
// (none stays none); each getter hands it back.
class EventDataManager {
public:
    static EventDataManager* Instance();

    void SetEventMasterInfoList(MasterList<EventMasterInfo> list) { eventMasterInfoList = std::move(list); }
    void SetBonusEventMasterInfoList(MasterList<BonusEventMasterInfo> list) {
        bonusEventMasterInfoList = std::move(list);
    }
    void SetEventLimitedMonsterMasterInfoList(MasterList<EventLimitedMonsterMasterInfo> list) {
        eventLimitedMonsterMasterInfoList = std::move(list);
    }

    const MasterList<EventMasterInfo>& GetEventMasterInfoList() const { return eventMasterInfoList; }
    const MasterList<BonusEventMasterInfo>& GetBonusEventMasterInfoList() const {
        return bonusEventMasterInfoList;
    }
    const MasterList<EventLimitedMonsterMasterInfo>& GetEventLimitedMonsterMasterInfoList() const {
        return eventLimitedMonsterMasterInfoList;
    }

    // The first event with the id, enabled or not; none when there is none.
    MasterRef<EventMasterInfo> GetEventMasterInfo(int eventID) const {
        return master::FindFirst(eventMasterInfoList,
                                 [eventID](const EventMasterInfo& e) { return e.eventID == eventID; });
    }

private:
    EventDataManager() = default;
    friend class ServiceRegistry;

    MasterList<EventMasterInfo> eventMasterInfoList;
    MasterList<BonusEventMasterInfo> bonusEventMasterInfoList;
    MasterList<EventLimitedMonsterMasterInfo> eventLimitedMonsterMasterInfoList;
};
