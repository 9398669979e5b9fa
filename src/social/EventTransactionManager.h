/*
 * Declares the single entry point for event requests, so that screens need not know whether a
 * server or a local implementation answers them.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "social/IEventTransactable.h"

// The event request facade.
class EventTransactionManager : public TransactionManager<EventTransactionManager, IEventTransactable> {
public:
    static std::unique_ptr<IEventTransactable> MakeServer();
    static std::unique_ptr<IEventTransactable> MakeLocal();

    void GetPlayerClosedEventInfo(eEventType eventType,
                                  GetPlayerClosedEventInfoResponseDelegate responseDelegate);
};
