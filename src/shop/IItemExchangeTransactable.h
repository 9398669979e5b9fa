/*
 * Declares the item exchange's list and exchange requests, which return nothing and report through
 * the delegate passed in.
 */
#pragma once

#include "net/BaseResponse.h"
#include "shop/ShopTransactionRecords.h"

class IItemExchangeTransactable : public ITransactable {
public:
    virtual void GetProductList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void Exchange(const std::string& exchangeId, int num,
                          TransactionResponseDelegate responseDelegate) = 0;
};
