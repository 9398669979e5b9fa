#pragma once

#include "data/ICommonTransactable.h"

// The player load without a server: the record stored on the device, made on first use.
class LocalCommonTransaction : public ICommonTransactable {
public:
    void GetPlayerInfo(TransactionResponseDelegate responseDelegate) override;
    // Stores a new default record over the stored one.
    void DeletePlayerInfo(TransactionResponseDelegate responseDelegate) override;
};
