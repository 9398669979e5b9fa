/*
 * Carries the outcome of an arena party save, Success until set otherwise, beside the Error
 * inherited from BaseResponse.
 */
#pragma once

#include <functional>

#include "net/BaseResponse.h"

// The reply of an arena party save.
struct SetArenaPartyInfoResponse : BaseResponse {
    enum class eResult : int {
        Success = 0,
        ArenaEventClosed = 1,
    };
    eResult result = eResult::Success;

    FIELDS_BASE(BaseResponse, result)
};

using SetArenaPartyInfoDelegate = std::function<void(const SetArenaPartyInfoResponse&)>;
