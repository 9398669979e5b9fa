/*
 * Reaches the one holder of the product list through ServiceRegistry.
 */
#include "shop/RealShopDataManager.h"

#include "frame/ServiceRegistry.h"

RealShopDataManager& RealShopDataManager::Instance() {
    return ServiceRegistry::Get<RealShopDataManager>();
}
