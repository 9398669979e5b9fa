/*
 * Offers the item exchange's two requests with typed response delegates. The TransactionManager
 * base takes this class and the request interface as template arguments, and the two factory
 * functions return an implementation the receiver owns.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "shop/IItemExchangeTransactable.h"

// The item exchange request facade.
class ItemExchangeTransactionManager
    : public TransactionManager<ItemExchangeTransactionManager, IItemExchangeTransactable> {
public:
    static std::unique_ptr<IItemExchangeTransactable> MakeServer();
    static std::unique_ptr<IItemExchangeTransactable> MakeLocal();

    void GetProductList(ItemExchangeResponse_GetProductListDelegate responseDelegate);
    void Exchange(const std::string& exchangeId, int num,
                  ItemExchangeResponse_ExchangeDelegate responseDelegate);
};
