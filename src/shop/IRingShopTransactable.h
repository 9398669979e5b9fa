/*
 * Declares the ring shop's list and purchase requests, which return nothing and report through the
 * delegate passed in.
 */
#pragma once

#include <string>

#include "net/BaseResponse.h"
#include "shop/ShopTransactionRecords.h"

class IRingShopTransactable : public ITransactable {
public:
    virtual void GetProductList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void Buy(const std::string& purchaseId, int num,
                     TransactionResponseDelegate responseDelegate) = 0;
};
