/*
 * Sends the common player requests to the game server behind the ICommonTransactable interface.
 */
#pragma once

#include "data/ICommonTransactable.h"

class ServerCommonTransaction : public ICommonTransactable {
public:
    void GetPlayerInfo(TransactionResponseDelegate responseDelegate) override;
    void DeletePlayerInfo(TransactionResponseDelegate responseDelegate) override;
};
