/*
 * Declares two list requests whose results come back through the delegate, not as return values.
 */
#pragma once

#include "net/BaseResponse.h"

// The real-money store's requests.
class IRealShopTransactable {
public:
    virtual ~IRealShopTransactable() = default;
    virtual void GetProductIDList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void ItemList(TransactionResponseDelegate responseDelegate) = 0;
};
