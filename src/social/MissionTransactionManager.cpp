/*
 * Sends mission requests through the held transaction object and applies a collected reward to the
 * player's record. MakeServer and MakeLocal supply two implementations of one interface, so the
 * request methods need not know which is in use. Each request logs its call, then passes on a
 * reply that combines its own handling with the caller's delegate.
 */
#include "social/MissionTransactionManager.h"

#include "data/MonsterRequestRules.h"
#include "data/OfflineRecord.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "net/LocalMissionTransaction.h"
#include "net/NetworkMgr.h"
#include "net/ServerMissionTransaction.h"
#include "social/MissionLogic.h"
#include "social/MissionRecordRules.h"

std::unique_ptr<IMissionTransactable> MissionTransactionManager::MakeServer() {
    return std::make_unique<ServerMissionTransaction>();
}

std::unique_ptr<IMissionTransactable> MissionTransactionManager::MakeLocal() {
    return std::make_unique<LocalMissionTransaction>();
}

void MissionTransactionManager::AchieveMission(int missionID,
                                               AchieveMissionTransaction::ResponseDelegate responseDelegate) {
    LogCall("AchieveMission");
    transaction->AchieveMission(missionID,
                                transaction::Reply<AchieveMissionTransaction::Response>(
                                    "AchieveMission",
                                    [missionID](auto& response) {
                                        // Offline too the mission is marked received; the offline answer
                                        // carries no progress, so none changes.
                                        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
                                        // Without a player there is no record to mark, so neither
                                        // the change nor the store below happens.
                                        if (!player) return;
                                        mission_record::ApplyAchieveMission(*player, missionID, response);
                                        // Comes after the change, so that what is stored includes
                                        // the received mark.
                                        offline_record::StoreIfOffline();
                                    },
                                    std::move(responseDelegate)));
}

void MissionTransactionManager::TestMission(BaseResponseDelegate responseDelegate) {
    LogCall("TestMission");
    // The null handler stands where AchieveMission updates the player, as this request has no
    // record change of its own.
    transaction->TestMission(
        transaction::Reply<BaseResponse>("TestMission", nullptr, std::move(responseDelegate)));
}
