#pragma once

// Reply records of the shop and item exchange requests. The product lists come with the shop
// screens.

#include <functional>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "shop/PlayerShopInfo.h"

struct StoneShopResponse : BaseResponse {};
using StoneShopResponseDelegate = std::function<void(const StoneShopResponse&)>;

struct GoldShopResponse : BaseResponse {};
using GoldShopResponseDelegate = std::function<void(const GoldShopResponse&)>;

struct PlayerGoldShopResponse : BaseResponse {
    RecordList<PlayerShopInfo> info;
    FIELDS_BASE(BaseResponse, info)
};
using PlayerGoldShopResponseDelegate = std::function<void(const PlayerGoldShopResponse&)>;

struct PlayerStoneShopResponse : BaseResponse {
    RecordList<PlayerShopInfo> info;
    FIELDS_BASE(BaseResponse, info)
};
using PlayerStoneShopResponseDelegate = std::function<void(const PlayerStoneShopResponse&)>;

struct ItemExchangeResponse_GetProductList : BaseResponse {};
using ItemExchangeResponse_GetProductListDelegate =
    std::function<void(const ItemExchangeResponse_GetProductList&)>;

struct ItemExchangeResponse_Exchange : BaseResponse {};
using ItemExchangeResponse_ExchangeDelegate = std::function<void(const ItemExchangeResponse_Exchange&)>;
