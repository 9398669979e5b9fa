#pragma once

#include "quest/runtime/QuestTransactionRecords.h"

// The quest finish on the device: without the game server there is no run to finish.
class FinishQuestTransaction {
public:
    static void Start(const FinishQuestRequest& /*request*/,
                      const FinishQuestResponseDelegate& responseDelegate) {
        FinishQuestResponse response;
        response.Error = eNetworkError::Request;
        if (responseDelegate) responseDelegate(response);
    }
};
