/*
 * Sends the raid boss requests and writes their answers into the client's data. Each request
 * method logs the call, builds a request where one is needed and passes the transaction object a
 * Reply made of the call's name, an optional apply step and the caller's delegate. The apply steps
 * in the unnamed namespace update the player record, the raid boss data manager and the BP
 * notification. Progress reports and rescue requests have no apply step, so their answers change
 * nothing here.
 */
#include "events/RaidBossTransactionManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/QZ3LocalNotification.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossRecordRules.h"
#include "net/LocalRaidBossTransaction.h"
#include "net/ServerRaidBossTransaction.h"

namespace {

// Can be null, so the callers check it before writing.
std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// Encounters of a boss without master are kept with event 0: the list still shows them.
void ApplyBattleInfo(const GetRaidBossBattleInfoTransaction::Response& response) {
    // Stays empty when the response has no list, and setting it below then clears the encounters
    // held so far.
    RecordList<PlayerRaidBossBattleInfo> list;
    if (response.raidBossEncounterInfoList)
        list = RaidBossLogic::ToBattleInfoList(*response.raidBossEncounterInfoList);
    RaidBossDataManager::Instance()->SetPlayerRaidBossBattleInfoList(std::move(list));
}

// The IDs come from the request: the code below stamps them on each entry so that the stored
// entries can be matched to their battle.
void ApplyEntryInfo(int encounterUserID, int playerRaidBossID,
                    const GetRaidBossBattleEntryInfoTransaction::Response& response) {
    RecordList<PlayerRaidBossBattleEntryInfo> list;
    if (response.entryPlayerInfoList)
        for (const auto& e : *response.entryPlayerInfoList) {
            auto entry = std::make_shared<PlayerRaidBossBattleEntryInfo>();
            entry->userID = e.userID;
            entry->encounterUserID = encounterUserID;
            entry->playerRaidBossID = playerRaidBossID;
            entry->battleCount = e.battleCount;
            entry->totalDamage = e.totalDamage;
            entry->winPoint = e.winPoint;
            list.push_back(std::move(entry));
        }
    // Handed over as the complete list, so entries of a boss asked about earlier are not merged
    // in.
    RaidBossDataManager::Instance()->SetPlayerRaidBossBattleEntryInfoList(std::move(list));
}

// BP and its notification whatever the result: a refused start still tells the BP the server holds.
void ApplyStart(int encounterUserID, int playerRaidBossID,
                const std::shared_ptr<PlayerQuestSupporterInfo>& supporter,
                const StartRaidBossBattleTransaction::Response& response) {
    auto player = Player();
    if (!player) return;
    raid_record::ApplyStartRaidBossBattle(*player, encounterUserID, playerRaidBossID, response);
    QZ3LocalNotification::ReqBP(response.bpRecvSec);
    // A refused start begins no battle, so the supporter already in the record is left as it was.
    if (response.result != StartRaidBossBattleTransaction::Response::eResult::Success) return;
    player->supporterInfo(supporter);
}

// Restores an interrupted battle or clears what is left of it. On any result but success the
// battle IDs and the supporter are cleared, while the lists in the data manager are not touched.
void ApplyResume(const ResumeRaidBossBattleTransaction::Response& response) {
    auto player = Player();
    if (player) raid_record::ApplyResumeRaidBossBattle(*player, response);
    if (response.result != ResumeRaidBossBattleTransaction::Response::eResult::Success) {
        if (player) player->supporterInfo(nullptr);
        return;
    }
    auto* raid = RaidBossDataManager::Instance();
    RecordList<PlayerRaidBossBattleInfo> battles;
    if (response.battleInfo) {
        // A copy, so that writing maxHP, which arrives as a separate field, does not alter the
        // battle object inside the response.
        auto battle = std::make_shared<PlayerRaidBossBattleInfo>(*response.battleInfo);
        battle->maxHP = response.maxHP;
        battles.push_back(std::move(battle));
    }
    // Holds one battle at most, and none if the response came without battleInfo.
    raid->SetPlayerRaidBossBattleInfoList(std::move(battles));
    raid->SetPlayerRaidBossBattleEntryInfoList(response.entryInfoList);
    auto supporter = response.supporterInfo;
    // Both the supporter and its monster may be missing; the reset comes before the supporter goes
    // into the player record.
    if (supporter && supporter->monsterInfo) supporter->monsterInfo->ResetMasterInfo();
    if (player) player->supporterInfo(supporter);
}

}  // namespace

std::unique_ptr<IRaidBossTransactable> RaidBossTransactionManager::MakeServer() {
    return std::make_unique<ServerRaidBossTransaction>();
}

std::unique_ptr<IRaidBossTransactable> RaidBossTransactionManager::MakeLocal() {
    return std::make_unique<LocalRaidBossTransaction>();
}

void RaidBossTransactionManager::GetRaidBossBattleInfo(
    GetRaidBossBattleInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetRaidBossBattleInfo");
    // The member called transaction and the namespace of that name do not clash: before "::" the
    // language looks up only namespaces and types, so transaction::Reply finds the namespace.
    transaction->GetRaidBossBattleInfo(transaction::Reply<GetRaidBossBattleInfoTransaction::Response>(
        "GetRaidBossBattleInfo", [](auto& r) { ApplyBattleInfo(r); }, std::move(responseDelegate)));
}

void RaidBossTransactionManager::GetRaidBossBattleEntryInfo(
    int encounterUserID, int playerRaidBossID,
    GetRaidBossBattleEntryInfoTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetRaidBossBattleEntryInfo");
    GetRaidBossBattleEntryInfoTransaction::Request request{encounterUserID, playerRaidBossID};
    transaction->GetRaidBossBattleEntryInfo(
        request, transaction::Reply<GetRaidBossBattleEntryInfoTransaction::Response>(
                     "GetRaidBossBattleEntryInfo",
                     [encounterUserID, playerRaidBossID](auto& r) {
                         // The IDs are captured by value, since the answer may arrive after this
                         // method has returned.
                         ApplyEntryInfo(encounterUserID, playerRaidBossID, r);
                     },
                     std::move(responseDelegate)));
}

void RaidBossTransactionManager::StartRaidBossBattle(
    int encounterUserID, int playerRaidBossID, std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo,
    StartRaidBossBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("StartRaidBossBattle");
    StartRaidBossBattleTransaction::Request request;
    request.userID = encounterUserID;
    request.playerRaidBossID = playerRaidBossID;
    // A sortie without a supporter is allowed and leaves both supporter fields at their defaults.
    // A supporter without monster data sends its user ID with a monster ID of 0.
    if (supporterInfo) {
        request.supporterUserID = supporterInfo->userID;
        request.supporterPlayerMonsterID =
            supporterInfo->monsterInfo ? supporterInfo->monsterInfo->playerMonsterID : 0;
    }
    transaction->StartRaidBossBattle(request,
                                     transaction::Reply<StartRaidBossBattleTransaction::Response>(
                                         "StartRaidBossBattle",
                                         [encounterUserID, playerRaidBossID, supporterInfo](auto& r) {
                                             // The lambda holds a shared pointer to the supporter,
                                             // which keeps it alive until the answer is applied.
                                             ApplyStart(encounterUserID, playerRaidBossID, supporterInfo, r);
                                         },
                                         std::move(responseDelegate)));
}

void RaidBossTransactionManager::ResumeRaidBossBattle(
    ResumeRaidBossBattleTransaction::ResponseDelegate responseDelegate) {
    LogCall("ResumeRaidBossBattle");
    transaction->ResumeRaidBossBattle(transaction::Reply<ResumeRaidBossBattleTransaction::Response>(
        "ResumeRaidBossBattle", [](auto& r) { ApplyResume(r); }, std::move(responseDelegate)));
}

void RaidBossTransactionManager::ReportRaidBossBattleProgress(
    int damage, bool isLose, bool isBoostFinish, std::shared_ptr<BattleMissionData> battleMissionData,
    ReportRaidBossBattleProgressTransaction::ResponseDelegate responseDelegate) {
    LogCall("ReportRaidBossBattleProgress");
    // Filled by position, so the order here must follow the order of the fields in Request; isLose
    // and isBoostFinish are both bool and could be swapped without a compile error.
    ReportRaidBossBattleProgressTransaction::Request request{damage, isLose, isBoostFinish,
                                                             std::move(battleMissionData)};
    // The nullptr stands where the other calls pass their apply step: acting on this answer is
    // left to the caller's delegate.
    transaction->ReportRaidBossBattleProgress(
        request, transaction::Reply<ReportRaidBossBattleProgressTransaction::Response>(
                     "ReportRaidBossBattleProgress", nullptr, std::move(responseDelegate)));
}

void RaidBossTransactionManager::RequestRaidBossBattleRescue(bool isRequestRescue,
                                                             BaseResponseDelegate responseDelegate) {
    LogCall("RequestRaidBossBattleRescue");
    RequestRaidBossBattleRescueTransaction::Request request{isRequestRescue};
    // Answered with a plain BaseResponse, and like the progress report it has no apply step.
    transaction->RequestRaidBossBattleRescue(
        request, transaction::Reply<BaseResponse>("RequestRaidBossBattleRescue", nullptr,
                                                  std::move(responseDelegate)));
}
