/*
 * Sits between the screens and whichever back end MakeServer or MakeLocal produced. Each request
 * is logged, then the caller's typed delegate is wrapped by transaction::Reply into the general
 * form that the back end expects, under the same name as the log entry.
 */
#include "shop/RingShopTransactionManager.h"

#include "shop/RingShopTransaction.h"

std::unique_ptr<IRingShopTransactable> RingShopTransactionManager::MakeServer() {
    return std::make_unique<ServerRingShopTransaction>();
}

std::unique_ptr<IRingShopTransactable> RingShopTransactionManager::MakeLocal() {
    return std::make_unique<LocalRingShopTransaction>();
}

void RingShopTransactionManager::GetProductList(RingShopResponseDelegate_GetProductList responseDelegate) {
    LogCall("RingShop GetProductList");
    transaction->GetProductList(transaction::Reply<RingShopResponse_GetProductList>(
        "RingShop GetProductList", nullptr, std::move(responseDelegate)));
}

void RingShopTransactionManager::Buy(const std::string& productId, int num,
                                     RingShopResponseDelegate_Buy responseDelegate) {
    LogCall("RingShop Buy");
    // productId is what the server back end sends as PurchaseID.
    transaction->Buy(
        productId, num,
        transaction::Reply<RingShopResponse_Buy>("RingShop Buy", nullptr, std::move(responseDelegate)));
}
