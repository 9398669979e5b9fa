#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "shop/RealShopTransactionRecords.h"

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
