#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "shop/IRealShopTransactable.h"
#include "shop/RealShopTransactionRecords.h"

// The real-money store's request facade: it neither logs nor stores; the store keeps what it needs.
class RealShopTransactionManager
    : public TransactionManager<RealShopTransactionManager, IRealShopTransactable> {
public:
    static std::unique_ptr<IRealShopTransactable> MakeServer();
    static std::unique_ptr<IRealShopTransactable> MakeLocal();

    void GetProductIDList(GetProductIDListResponseDelegate responseDelegate);
    void ShopItemInfo(RealShopResponseDelegate responseDelegate);
};

// The last product information list, shared with the store screen (which sorts it in place).
class RealShopDataManager {
public:
    static RealShopDataManager& Instance();
    void SetRealShopProduct(std::shared_ptr<std::vector<RealShopProduct>> list) {
        realShopProductList = std::move(list);
    }
    const std::shared_ptr<std::vector<RealShopProduct>>& GetRealShopProduct() const {
        return realShopProductList;
    }

private:
    std::shared_ptr<std::vector<RealShopProduct>> realShopProductList;
};
