#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

// The product ids the real-money store sells; an error reply carries none.
struct GetProductIDListResponse : BaseResponse {
    std::shared_ptr<std::vector<std::string>> id;

    FIELDS_BASE(BaseResponse, id)
};

using GetProductIDListResponseDelegate = std::function<void(const GetProductIDListResponse&)>;
