/*
 * Declares the item exchange for play without a server: listing is answered, exchanging is not
 * available.
 */
#pragma once

#include "shop/IItemExchangeTransactable.h"

class LocalItemExchangeTransaction : public IItemExchangeTransactable {
public:
    void GetProductList(TransactionResponseDelegate responseDelegate) override;
    void Exchange(const std::string& exchangeId, int num,
                  TransactionResponseDelegate responseDelegate) override;
};
