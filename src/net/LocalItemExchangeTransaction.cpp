/*
 * Answers the product list with a default reply and turns down the exchange itself, without
 * looking at the ID or the amount.
 */
#include "net/LocalItemExchangeTransaction.h"

#include "net/TransactionFields.h"

void LocalItemExchangeTransaction::GetProductList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(ItemExchangeResponse_GetProductList{}, responseDelegate);
}

void LocalItemExchangeTransaction::Exchange(const std::string& /*exchangeId*/, int /*num*/,
                                            TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ItemExchangeResponse_Exchange>(responseDelegate);
}
