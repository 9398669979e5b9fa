#pragma once

#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"

// A reward that an event's points reach; eventPoint is the points needed. Replies carry these,
// the event master set does not.
struct EventPointRewardMasterInfo {
    int eventPointRewardID = 0;
    int eventID = 0;
    int eventPoint = 0;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;

    FIELDS(eventPointRewardID, eventID, eventPoint, rewardType, rewardID, rewardNum)
};
