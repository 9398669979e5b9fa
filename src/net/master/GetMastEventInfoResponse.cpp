/*
 * Turns the event master reply into lists for EventDataManager: the text is mapped to a record
 * first, and the record's three lists are then passed on one at a time.
 */
#include "net/master/GetMastEventInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "social/EventDataManager.h"

void ApplyMastEventInfo(const GetMastEventInfoResponse& r) {
    using master_apply::Checked;
    EventDataManager* manager = EventDataManager::Instance();
    manager->SetEventMasterInfoList(Checked("eventMasterInfoList", r.eventMasterInfoList));
    manager->SetBonusEventMasterInfoList(Checked("bonusEventMasterInfoList", r.bonusEventMasterInfoList));
    manager->SetEventLimitedMonsterMasterInfoList(
        Checked("eventLimitedMonsterMasterInfoList", r.eventLimitedMonsterMasterInfoList));
}

bool SetMastEventInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastEventInfoResponse>(json);
    // Must come before the dereference below, since a failed mapping leaves no record to read.
    if (!response) {
        Debug::LogWarning("GetMastEventInfo: " + response.Error());
        return false;
    }
    ApplyMastEventInfo(*response);
    return true;
}
