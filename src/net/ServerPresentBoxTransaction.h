/*
 * Present box calls made through the IPresentBoxTransactable interface, both taking a delegate for
 * the response.
 */
#pragma once

#include "home/IPresentBoxTransactable.h"

class ServerPresentBoxTransaction : public IPresentBoxTransactable {
public:
    void GetPresentBoxInfo(TransactionResponseDelegate responseDelegate) override;
    /* The IDs come as a list, so one call can cover several presents. */
    void ReceivePresent(const std::vector<int>& presentIDList,
                        TransactionResponseDelegate responseDelegate) override;
};
