/*
 * Declares the entry point for mission requests: two factories supply a server and a local
 * IMissionTransactable, and both requests take the delegate meant for their answer.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "social/IMissionTransactable.h"

// The mission request facade.
class MissionTransactionManager : public TransactionManager<MissionTransactionManager, IMissionTransactable> {
public:
    static std::unique_ptr<IMissionTransactable> MakeServer();
    static std::unique_ptr<IMissionTransactable> MakeLocal();

    void AchieveMission(int missionID, AchieveMissionTransaction::ResponseDelegate responseDelegate);
    void TestMission(BaseResponseDelegate responseDelegate);
};
