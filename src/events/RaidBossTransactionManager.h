#pragma once

#include <memory>

#include "events/IRaidBossTransactable.h"
#include "net/TransactionPattern.h"

// The raid boss request facade: applies a reply without error to the raid data and the player
// record, then hands it to the caller whatever its Error.
class RaidBossTransactionManager
    : public TransactionManager<RaidBossTransactionManager, IRaidBossTransactable> {
public:
    static std::unique_ptr<IRaidBossTransactable> MakeServer();
    static std::unique_ptr<IRaidBossTransactable> MakeLocal();

    void GetRaidBossBattleInfo(GetRaidBossBattleInfoTransaction::ResponseDelegate responseDelegate);
    void GetRaidBossBattleEntryInfo(int encounterUserID, int playerRaidBossID,
                                    GetRaidBossBattleEntryInfoTransaction::ResponseDelegate responseDelegate);
    void StartRaidBossBattle(int encounterUserID, int playerRaidBossID,
                             std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo,
                             StartRaidBossBattleTransaction::ResponseDelegate responseDelegate);
    void ResumeRaidBossBattle(ResumeRaidBossBattleTransaction::ResponseDelegate responseDelegate);
    void ReportRaidBossBattleProgress(
        int damage, bool isLose, bool isBoostFinish, std::shared_ptr<BattleMissionData> battleMissionData,
        ReportRaidBossBattleProgressTransaction::ResponseDelegate responseDelegate);
    void RequestRaidBossBattleRescue(bool isRequestRescue, BaseResponseDelegate responseDelegate);
};
