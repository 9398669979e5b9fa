#include "social/MissionTransactionManager.h"

#include "net/LocalMissionTransaction.h"
#include "net/ServerMissionTransaction.h"

std::unique_ptr<IMissionTransactable> MissionTransactionManager::MakeServer() {
    return std::make_unique<ServerMissionTransaction>();
}

std::unique_ptr<IMissionTransactable> MissionTransactionManager::MakeLocal() {
    return std::make_unique<LocalMissionTransaction>();
}

void MissionTransactionManager::AchieveMission(int missionID,
                                               AchieveMissionTransaction::ResponseDelegate responseDelegate) {
    LogCall("AchieveMission");
    transaction->AchieveMission(missionID, transaction::Reply<AchieveMissionTransaction::Response>(
                                               "AchieveMission", nullptr, std::move(responseDelegate)));
}

void MissionTransactionManager::TestMission(BaseResponseDelegate responseDelegate) {
    LogCall("TestMission");
    transaction->TestMission(
        transaction::Reply<BaseResponse>("TestMission", nullptr, std::move(responseDelegate)));
}
