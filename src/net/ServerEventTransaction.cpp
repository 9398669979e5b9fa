/*
 * Sends the closed-event query with the event type as its one field.
 */
#include "net/ServerEventTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerEventTransaction::GetPlayerClosedEventInfo(eEventType eventType,
                                                      TransactionResponseDelegate responseDelegate) {
    // The enumerator goes out as its number, so renumbering eEventType changes what the server
    // receives.
    transaction::Send<GetPlayerClosedEventInfoResponse>(
        "Game/Event/GetPlayerClosedEventInfo.php",
        [&](WebAct& web) { web.AddField("EventType", static_cast<int>(eventType)); },
        std::move(responseDelegate));
}
