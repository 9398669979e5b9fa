/*
 * Gives the ring shop its two request back ends. The server one posts to the game server and
 * passes the delegate on for the reply; the local one answers through the same delegate with an
 * empty list or a "not available" reply, so callers handle both alike.
 */
#include "shop/RingShopTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerRingShopTransaction::GetProductList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<RingShopResponse_GetProductList>("Game/Shop/GetList_Ring.php", nullptr,
                                                       std::move(responseDelegate));
}

void ServerRingShopTransaction::Buy(const std::string& purchaseId, int /*num*/,
                                    TransactionResponseDelegate responseDelegate) {
    // The field callback holds purchaseId by reference, so it has to run before Buy returns.
    transaction::Send<RingShopResponse_Buy>(
        "Game/Shop/Buy_Ring.php", [&](WebAct& web) { web.AddField("PurchaseID", purchaseId); },
        std::move(responseDelegate));
}

void LocalRingShopTransaction::GetProductList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(RingShopResponse_GetProductList{}, responseDelegate);
}

void LocalRingShopTransaction::Buy(const std::string& /*purchaseId*/, int /*num*/,
                                   TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RingShopResponse_Buy>(responseDelegate);
}
