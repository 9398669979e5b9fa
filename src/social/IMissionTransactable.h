/*
 * An interface for mission requests: each call takes a delegate for its response, so
 * implementations can be swapped.
 */
#pragma once

#include "net/BaseResponse.h"
#include "social/MissionTransactionRecords.h"

class IMissionTransactable : public ITransactable {
public:
    virtual void AchieveMission(int missionID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void TestMission(TransactionResponseDelegate responseDelegate) = 0;
};
