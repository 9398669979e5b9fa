/*
 * Declares the typed entry points for ring shop requests, plus the two factories that supply the
 * server or local object behind them, both seen only through IRingShopTransactable.
 */
#pragma once

#include <memory>
#include <string>

#include "net/TransactionPattern.h"
#include "shop/IRingShopTransactable.h"

// The ring shop request facade; it stores nothing.
class RingShopTransactionManager
    : public TransactionManager<RingShopTransactionManager, IRingShopTransactable> {
public:
    static std::unique_ptr<IRingShopTransactable> MakeServer();
    static std::unique_ptr<IRingShopTransactable> MakeLocal();

    void GetProductList(RingShopResponseDelegate_GetProductList responseDelegate);
    void Buy(const std::string& productId, int num, RingShopResponseDelegate_Buy responseDelegate);
};
