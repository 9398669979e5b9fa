/*
 * Answers the closed-event query with an empty list, whatever the event type.
 */
#include "net/LocalEventTransaction.h"

#include "net/TransactionFields.h"

void LocalEventTransaction::GetPlayerClosedEventInfo(eEventType eventType,
                                                     TransactionResponseDelegate responseDelegate) {
    static_cast<void>(eventType);
    GetPlayerClosedEventInfoResponse response;
    // Makes the optional list present but empty, which differs from leaving it unset.
    response.playerEventInfoList.emplace();
    transaction::Answer(response, responseDelegate);
}
