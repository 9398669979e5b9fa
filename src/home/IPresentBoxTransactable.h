/*
 * Sets out the two present box requests, listing and receiving by a list of IDs, both answered
 * through a delegate.
 */
#pragma once

#include "home/PresentBoxTransactionRecords.h"
#include "net/BaseResponse.h"

class IPresentBoxTransactable : public ITransactable {
public:
    virtual void GetPresentBoxInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void ReceivePresent(const std::vector<int>& presentIDList,
                                TransactionResponseDelegate responseDelegate) = 0;
};
