/*
 * Sends the closed-event query to the game server behind the IEventTransactable interface.
 */
#pragma once

#include "social/IEventTransactable.h"

class ServerEventTransaction : public IEventTransactable {
public:
    void GetPlayerClosedEventInfo(eEventType eventType,
                                  TransactionResponseDelegate responseDelegate) override;
};
