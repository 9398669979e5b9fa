/*
 * Implements the present box requests for play without a server; both overrides hold no state and
 * report through responseDelegate.
 */
#pragma once

#include "home/IPresentBoxTransactable.h"

class LocalPresentBoxTransaction : public IPresentBoxTransactable {
public:
    void GetPresentBoxInfo(TransactionResponseDelegate responseDelegate) override;
    void ReceivePresent(const std::vector<int>& presentIDList,
                        TransactionResponseDelegate responseDelegate) override;
};
