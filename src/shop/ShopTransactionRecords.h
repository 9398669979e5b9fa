/*
 * Defines the data that shop, ring shop and item exchange requests hand to their callbacks, each
 * record paired with a function type that takes it by const reference. Every record extends
 * BaseResponse and names its own members in FIELDS_BASE, so a new member has to be added there as
 * well.
 */
#pragma once

// Reply records of the shop, ring shop and item exchange requests. A list is none when the reply
// carried none (a reply with an error).

#include <functional>
#include <optional>

#include "data/PlayerMonsterInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "shop/PlayerShopInfo.h"
#include "shop/RingShopMasterInfo.h"
#include "shop/ShopMasterInfo.h"

using ShopProductList = std::shared_ptr<RecordList<ShopMasterInfo>>;

// The list is held by shared pointer: copying the record copies the pointer, and both copies see
// the same products. Test it for null before use.
struct StoneShopResponse : BaseResponse {
    ShopProductList info;
    FIELDS_BASE(BaseResponse, info)
};
using StoneShopResponseDelegate = std::function<void(const StoneShopResponse&)>;

// Shaped like the stone reply but a separate type, so a delegate for one cannot be passed for the
// other.
struct GoldShopResponse : BaseResponse {
    ShopProductList info;
    FIELDS_BASE(BaseResponse, info)
};
using GoldShopResponseDelegate = std::function<void(const GoldShopResponse&)>;

struct PlayerGoldShopResponse : BaseResponse {
    // A plain member, so it needs no null test, unlike the product lists above.
    RecordList<PlayerShopInfo> info;
    FIELDS_BASE(BaseResponse, info)
};
using PlayerGoldShopResponseDelegate = std::function<void(const PlayerGoldShopResponse&)>;

struct PlayerStoneShopResponse : BaseResponse {
    RecordList<PlayerShopInfo> info;
    FIELDS_BASE(BaseResponse, info)
};
using PlayerStoneShopResponseDelegate = std::function<void(const PlayerStoneShopResponse&)>;

struct ItemExchangeResponse_GetProductList : BaseResponse {
    // The optional keeps a missing list apart from an empty one; check that it has a value before
    // reading it.
    std::optional<RecordList<ItemExchangeMasterInfo>> info;
    FIELDS_BASE(BaseResponse, info)
};
using ItemExchangeResponse_GetProductListDelegate =
    std::function<void(const ItemExchangeResponse_GetProductList&)>;

struct ItemExchangeResponse_Exchange : BaseResponse {
    int internalError = 0;
    // This is the list type ShopUtil::AddProduct takes by pointer when the product is a monster.
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    FIELDS_BASE(BaseResponse, internalError, addPlayerMonsterInfoList)
};
using ItemExchangeResponse_ExchangeDelegate = std::function<void(const ItemExchangeResponse_Exchange&)>;

struct RingShopResponse_GetProductList : BaseResponse {
    std::optional<RecordList<RingShopMasterInfo>> info;
    FIELDS_BASE(BaseResponse, info)
};
using RingShopResponseDelegate_GetProductList = std::function<void(const RingShopResponse_GetProductList&)>;

struct RingShopResponse_Buy : BaseResponse {
    int internalError = 0;
    RecordList<PlayerMonsterInfo> addPlayerMonsterInfoList;
    FIELDS_BASE(BaseResponse, internalError, addPlayerMonsterInfoList)
};
using RingShopResponseDelegate_Buy = std::function<void(const RingShopResponse_Buy&)>;
