/*
 * Creates the server and the local implementation of the event requests, and passes requests on
 * through their common interface.
 */
#include "social/EventTransactionManager.h"

#include "net/LocalEventTransaction.h"
#include "net/ServerEventTransaction.h"

std::unique_ptr<IEventTransactable> EventTransactionManager::MakeServer() {
    return std::make_unique<ServerEventTransaction>();
}

std::unique_ptr<IEventTransactable> EventTransactionManager::MakeLocal() {
    return std::make_unique<LocalEventTransaction>();
}

// The callback is wrapped in a Reply that carries the same name as the log entry, then handed on.
void EventTransactionManager::GetPlayerClosedEventInfo(
    eEventType eventType, GetPlayerClosedEventInfoResponseDelegate responseDelegate) {
    LogCall("GetPlayerClosedEventInfo");
    transaction->GetPlayerClosedEventInfo(
        eventType, transaction::Reply<GetPlayerClosedEventInfoResponse>("GetPlayerClosedEventInfo", nullptr,
                                                                        std::move(responseDelegate)));
}
