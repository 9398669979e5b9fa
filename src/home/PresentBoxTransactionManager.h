/*
 * Declares the two present box requests and the factories for the server and local backends, which
 * share one interface so that callers use the same methods whichever of them answers.
 */
#pragma once

#include <memory>

#include "home/IPresentBoxTransactable.h"
#include "net/TransactionPattern.h"

// The present box request facade.
class PresentBoxTransactionManager
    : public TransactionManager<PresentBoxTransactionManager, IPresentBoxTransactable> {
public:
    static std::unique_ptr<IPresentBoxTransactable> MakeServer();
    static std::unique_ptr<IPresentBoxTransactable> MakeLocal();

    void GetPresentBoxInfo(GetPresentBoxInfoTransaction::ResponseDelegate responseDelegate);
    void ReceivePresent(const std::vector<int>& presentIDList,
                        ReceivePresentTransaction::ResponseDelegate responseDelegate);
};
