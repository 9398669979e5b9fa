/*
 * Looks up products in the loaded gold and stone lists and gives access to the two shop data
 * managers, both kept in the service registry.
 */
#include "shop/ShopDataManager.h"

#include "shop/ItemShopDataManager.h"

#include "frame/ServiceRegistry.h"

namespace {

std::shared_ptr<ShopMasterInfo> FindProduct(const ShopProductList& list, int itemID) {
    if (!list) return nullptr;
    // A list not loaded yet and null entries count as "not found". The result shares ownership, so
    // it outlives a list replaced later.
    for (const auto& product : *list)
        if (product && product->SyouhinID == itemID) return product;
    return nullptr;
}

}  // namespace

ShopDataManager* ShopDataManager::Instance() {
    return &ServiceRegistry::Get<ShopDataManager>();
}

ItemShopDataManager* ItemShopDataManager::Instance() {
    return &ServiceRegistry::Get<ItemShopDataManager>();
}

std::shared_ptr<ShopMasterInfo> ShopDataManager::GetStoneShopProductInfo(int itemID) const {
    return FindProduct(stoneShopProductList, itemID);
}

std::shared_ptr<ShopMasterInfo> ShopDataManager::GetGoldShopProductInfo(int itemID) const {
    return FindProduct(goldShopProductList, itemID);
}
