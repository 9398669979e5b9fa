#pragma once

#include "net/BaseResponse.h"

// The common requests, in slot order.
class ICommonTransactable : public ITransactable {
public:
    virtual void GetPlayerInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void DeletePlayerInfo(TransactionResponseDelegate responseDelegate) = 0;
};
