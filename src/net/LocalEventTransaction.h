/*
 * Declares the event transaction that answers from the device, behind the interface its callers
 * use.
 */
#pragma once

#include "social/IEventTransactable.h"

class LocalEventTransaction : public IEventTransactable {
public:
    void GetPlayerClosedEventInfo(eEventType eventType,
                                  TransactionResponseDelegate responseDelegate) override;
};
