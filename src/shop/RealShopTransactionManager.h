#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "shop/IRealShopTransactable.h"
#include "shop/RealShopDataManager.h"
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
