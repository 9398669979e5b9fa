/*
 * Turns typed item exchange calls into requests on the transaction object. Each call is logged by
 * name, then forwarded with its delegate wrapped by transaction::Reply under the same name.
 * MakeServer and MakeLocal build the two implementations a request can go to.
 */
#include "shop/ItemExchangeTransactionManager.h"

#include "net/LocalItemExchangeTransaction.h"
#include "net/ServerItemExchangeTransaction.h"

std::unique_ptr<IItemExchangeTransactable> ItemExchangeTransactionManager::MakeServer() {
    return std::make_unique<ServerItemExchangeTransaction>();
}

std::unique_ptr<IItemExchangeTransactable> ItemExchangeTransactionManager::MakeLocal() {
    return std::make_unique<LocalItemExchangeTransaction>();
}

void ItemExchangeTransactionManager::GetProductList(
    ItemExchangeResponse_GetProductListDelegate responseDelegate) {
    LogCall("GetProductList");
    // The delegate is moved into the wrapper, so responseDelegate must not be used after this.
    transaction->GetProductList(transaction::Reply<ItemExchangeResponse_GetProductList>(
        "GetProductList", nullptr, std::move(responseDelegate)));
}

void ItemExchangeTransactionManager::Exchange(const std::string& exchangeId, int num,
                                              ItemExchangeResponse_ExchangeDelegate responseDelegate) {
    LogCall("Exchange");
    transaction->Exchange(
        exchangeId, num,
        transaction::Reply<ItemExchangeResponse_Exchange>("Exchange", nullptr, std::move(responseDelegate)));
}
