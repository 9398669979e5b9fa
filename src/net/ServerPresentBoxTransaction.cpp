/*
 * Sends the present box requests, one to list the presents and one to receive some of them.
 */
#include "net/ServerPresentBoxTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerPresentBoxTransaction::GetPresentBoxInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetPresentBoxInfoTransaction::Response>("Game/PresentBox/GetPresentBoxInfo.php",
                                                              nullptr, std::move(responseDelegate));
}

// Takes several ids in one request, so receiving a single present means passing a list of one; the
// key ends in brackets for PHP to read an array.
void ServerPresentBoxTransaction::ReceivePresent(const std::vector<int>& presentIDList,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::Send<ReceivePresentTransaction::Response>(
        "Game/PresentBox/ReceivePresent.php",
        [&](WebAct& web) { transaction::AddIntList(web, "PresentIDList[]", presentIDList); },
        std::move(responseDelegate));
}
