#pragma once

#include "shop/IRingShopTransactable.h"

// The ring shop's requests to the game server.
class ServerRingShopTransaction : public IRingShopTransactable {
public:
    void GetProductList(TransactionResponseDelegate responseDelegate) override;
    // The count is not sent: one purchase buys one unit.
    void Buy(const std::string& purchaseId, int num, TransactionResponseDelegate responseDelegate) override;
};

// Offline: an empty list (the screen says there is nothing to buy) and no purchase.
class LocalRingShopTransaction : public IRingShopTransactable {
public:
    void GetProductList(TransactionResponseDelegate responseDelegate) override;
    void Buy(const std::string& purchaseId, int num, TransactionResponseDelegate responseDelegate) override;
};
