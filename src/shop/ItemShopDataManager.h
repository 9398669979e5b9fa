#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

// A product of an item shop in the older store form; the gold and stone shops read
// ShopDataManager's lists instead.
struct ItemShopProduct {
    int sortID = 0;
    std::string ProductID;
    std::string Name;
    std::string Description;
    std::string PictURL;
    int Price = 0;
    int SalePrice = 0;
    int Sale = 0;
    std::vector<int> Opt;

    FIELDS(sortID, ProductID, Name, Description, PictURL, Price, SalePrice, Sale, Opt)
};

// Holds the item shop products handed in, for the whole run. No screen fills or reads it.
class ItemShopDataManager {
public:
    static ItemShopDataManager* Instance();

    void SetItemShopProduct(std::optional<std::vector<ItemShopProduct>> list) {
        itemShopProductList = std::move(list);
    }
    const std::optional<std::vector<ItemShopProduct>>& GetItemShopProduct() const {
        return itemShopProductList;
    }

private:
    std::optional<std::vector<ItemShopProduct>> itemShopProductList;
};
