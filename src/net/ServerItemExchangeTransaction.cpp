/*
 * Sends the exchange shop's two requests, the product list and a purchase, through
 * transaction::Send.
 */
#include "net/ServerItemExchangeTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerItemExchangeTransaction::GetProductList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<ItemExchangeResponse_GetProductList>("Game/Shop/GetList_Exchange.php", nullptr,
                                                           std::move(responseDelegate));
}

// The exchange id is a string and num says how many; for three of one product, ExchangeID holds
// its id and Num holds 3.
void ServerItemExchangeTransaction::Exchange(const std::string& exchangeId, int num,
                                             TransactionResponseDelegate responseDelegate) {
    transaction::Send<ItemExchangeResponse_Exchange>(
        "Game/Shop/Buy_Exchange.php",
        [&](WebAct& web) {
            web.AddField("ExchangeID", exchangeId);
            web.AddField("Num", num);
        },
        std::move(responseDelegate));
}
