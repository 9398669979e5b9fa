/*
 * An interface for requesting closed-event information by event type, answered through the
 * delegate passed in.
 */
#pragma once

#include "net/BaseResponse.h"
#include "social/EventMasterInfo.h"
#include "social/EventTransactionRecords.h"

class IEventTransactable : public ITransactable {
public:
    virtual void GetPlayerClosedEventInfo(eEventType eventType,
                                          TransactionResponseDelegate responseDelegate) = 0;
};
