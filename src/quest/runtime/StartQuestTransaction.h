#pragma once

#include "quest/runtime/QuestTransactionRecords.h"

// The quest start on the device: a quest cannot start without the game server.
class StartQuestTransaction {
public:
    static void Start(const StartQuestRequest& /*request*/,
                      const StartQuestResponseDelegate& responseDelegate) {
        StartQuestResponse response;
        response.Error = eNetworkError::UUID;
        if (responseDelegate) responseDelegate(response);
    }
};
