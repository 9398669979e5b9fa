/*
 * Pairs each present box request with its response record and the delegate type that receives it.
 * Both responses carry the box list, which the transaction manager stores; the receive response
 * adds the changes for the player's record.
 */
#pragma once

#include <functional>

#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "home/PresentBoxInfo.h"
#include "net/BaseResponse.h"

struct GetPresentBoxInfoTransaction {
    struct Response : BaseResponse {
        RecordList<PresentBoxInfo> presentBoxInfoList;
        FIELDS_BASE(BaseResponse, presentBoxInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct ReceivePresentTransaction {
    // The box as it stands after receiving, what changed in the player's record, and whether
    // some entries stayed in the box.
    struct Response : BaseResponse {
        // This is the whole remaining box, not a difference: it is stored in place of the old
        // list, so a received present disappears by being absent.
        RecordList<PresentBoxInfo> presentBoxInfoList;
        RecordList<PlayerItemInfo> updatedPlayerItemInfoList;
        RecordList<PlayerMonsterInfo> updatedPlayerMonsterInfoList;
        int receivePresentNum = 0;
        bool isUnreceivedMonsterExist = false;
        bool isUnreceivedItemExist = false;
        int gm = 0;
        int rm = 0;
        int ring = 0;
        FIELDS_BASE(BaseResponse, presentBoxInfoList, updatedPlayerItemInfoList, updatedPlayerMonsterInfoList,
                    receivePresentNum, isUnreceivedMonsterExist, isUnreceivedItemExist, gm, rm, ring)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};
