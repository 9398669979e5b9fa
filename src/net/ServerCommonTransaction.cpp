/*
 * Passes two player requests to transaction::Send, giving it the reply type, server path and
 * delegate.
 */
#include "net/ServerCommonTransaction.h"

#include "data/PlayerTransactionResponses.h"
#include "net/TransactionPattern.h"

void ServerCommonTransaction::GetPlayerInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetPlayerInfoResponse>("Game/Player/GetPlayerInfo.php", nullptr,
                                             std::move(responseDelegate));
}

// Goes to a Test/ path, not Game/, and expects just the base reply.
void ServerCommonTransaction::DeletePlayerInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>("Test/DeletePlayerInfo.php", nullptr, std::move(responseDelegate));
}
