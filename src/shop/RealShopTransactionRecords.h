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

// One product of the real-money store; Opt is not read.
struct RealShopProduct {
    int sortID = 0;
    std::string ProductID;
    std::string Name;
    std::string Description;
    int Price = 0;
    int Coin = 0;
    int CoinFree = 0;
    int Consumable = 0;
    int Sale = 0;

    FIELDS(sortID, ProductID, Name, Description, Price, Coin, CoinFree, Consumable, Sale)
};

// The products the store screen shows; an error reply carries none.
struct RealShopResponse : BaseResponse {
    std::shared_ptr<std::vector<RealShopProduct>> info;

    FIELDS_BASE(BaseResponse, info)
};

using RealShopResponseDelegate = std::function<void(const RealShopResponse&)>;
using GetProductIDListResponseDelegate = std::function<void(const GetProductIDListResponse&)>;
