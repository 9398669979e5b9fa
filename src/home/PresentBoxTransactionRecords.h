#pragma once

#include <functional>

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
    // The box as it stands after receiving.
    struct Response : BaseResponse {
        RecordList<PresentBoxInfo> presentBoxInfoList;
        FIELDS_BASE(BaseResponse, presentBoxInfoList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};
