#include "data/VCTransactionManager.h"

void ServerVCTransaction::GetCoinRest(TransactionResponseDelegate responseDelegate) {
    transaction::Send<VCResponse>("Game/Purchase/GetCoinRest.php", nullptr, std::move(responseDelegate));
}

void VCTransactionManager::GetCoinRest(VCResponseDelegate responseDelegate) {
    LogCall("VCTransactionManager GetCoinRest");
    TransactionResponseDelegate reply = transaction::Reply<VCResponse>("VCTransactionManager GetCoinRest",
                                                                       nullptr, std::move(responseDelegate));
    if (!transaction) {
        // Without a server there is no balance to ask for; the waiting title goes on.
        reply(transaction::ErrorJson<VCResponse>(eNetworkError::HTTP));
        return;
    }
    transaction->GetCoinRest(std::move(reply));
}
