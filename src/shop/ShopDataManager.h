#pragma once

#include "shop/ShopTransactionRecords.h"

// Holds the gold and stone shop product lists last loaded, for the whole run.
class ShopDataManager {
public:
    static ShopDataManager* Instance();

    void SetStoneShopProductList(ShopProductList list) { stoneShopProductList = std::move(list); }
    const ShopProductList& GetStoneShopProductList() const { return stoneShopProductList; }
    void SetGoldShopProductList(ShopProductList list) { goldShopProductList = std::move(list); }
    const ShopProductList& GetGoldShopProductList() const { return goldShopProductList; }

    // The first product whose SyouhinID is itemID, or none.
    std::shared_ptr<ShopMasterInfo> GetStoneShopProductInfo(int itemID) const;
    std::shared_ptr<ShopMasterInfo> GetGoldShopProductInfo(int itemID) const;

private:
    ShopProductList stoneShopProductList;
    ShopProductList goldShopProductList;
};
