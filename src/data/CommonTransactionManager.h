#pragma once

#include "data/ICommonTransactable.h"
#include "data/PlayerTransactionResponses.h"
#include "net/TransactionPattern.h"

// The player load and its test reset.
class CommonTransactionManager : public TransactionManager<CommonTransactionManager, ICommonTransactable> {
public:
    static std::unique_ptr<ICommonTransactable> MakeServer();
    static std::unique_ptr<ICommonTransactable> MakeLocal();

    // On success the reply replaces the current record whole.
    void GetPlayerInfo(GetPlayerInfoResponseDelegate responseDelegate);
    // On success a new default record becomes current.
    void DeletePlayerInfo(BaseResponseDelegate responseDelegate);
};
