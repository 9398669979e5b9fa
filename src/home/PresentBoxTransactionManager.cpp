#include "home/PresentBoxTransactionManager.h"

#include "net/LocalPresentBoxTransaction.h"
#include "net/ServerPresentBoxTransaction.h"

std::unique_ptr<IPresentBoxTransactable> PresentBoxTransactionManager::MakeServer() {
    return std::make_unique<ServerPresentBoxTransaction>();
}

std::unique_ptr<IPresentBoxTransactable> PresentBoxTransactionManager::MakeLocal() {
    return std::make_unique<LocalPresentBoxTransaction>();
}

void PresentBoxTransactionManager::GetPresentBoxInfo(
    GetPresentBoxInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetPresentBoxInfo");
    transaction->GetPresentBoxInfo(transaction::Reply<GetPresentBoxInfoTransaction::Response>(
        "GetPresentBoxInfo", nullptr, std::move(responseDelegate)));
}

void PresentBoxTransactionManager::ReceivePresent(
    const std::vector<int>& presentIDList, ReceivePresentTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReceivePresent");
    transaction->ReceivePresent(presentIDList, transaction::Reply<ReceivePresentTransaction::Response>(
                                                   "ReceivePresent", nullptr, std::move(responseDelegate)));
}
