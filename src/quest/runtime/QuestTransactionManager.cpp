/*
 * Sends the quest requests through the current transaction and writes the answers into the player
 * record, the running quest record and the raid boss lists. Each request hands the transaction a
 * Reply made of a name for the call, an apply step and the caller's callback. The apply steps
 * change the player in place; start and resume then reset the running record from that player, and
 * finish reads its request back out of the same record. So a start or resume has to be applied
 * before a finish request means anything.
 */
#include "quest/runtime/QuestTransactionManager.h"

#include <string>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/QZ3LocalNotification.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossLogic.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "net/LocalQuestTransaction.h"
#include "net/ServerQuestTransaction.h"
#include "quest/runtime/QuestRecordRules.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"

namespace {

// May be null, which is why each apply step tests it before touching anything. The shared pointer
// also keeps the record alive while a step works on it.
std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// The run's random battles numbered from 1 and its random reward slots, as the answer lists them
// (an absent list is empty).
template <class TResponse>
void SetRandomLists(PlayerInfo& player, const TResponse& response) {
    // Cleared before the test for an absent list, so battles of the previous quest do not stay
    // when the answer brings none.
    player.questRandomBattleList.clear();
    if (response.randomBattlePartyIDList) {
        int count = 0;
        for (int id : *response.randomBattlePartyIDList) {
            auto battle = std::make_shared<PlayerQuestRandomBattleInfo>();
            battle->userID = player.userID;
            // Incremented before use, so the answer's IDs 40, 12 become battle 1 with ID 40 and
            // battle 2 with ID 12.
            battle->randomBattleCount = ++count;
            battle->randomBattleID = id;
            player.questRandomBattleList.push_back(std::move(battle));
        }
    }
    player.questRandomRewardList.clear();
    if (response.randomRewardInfoList)
        for (const auto& info : *response.randomRewardInfoList) {
            auto reward = std::make_shared<PlayerQuestRandomRewardInfo>();
            reward->userID = player.userID;
            reward->questRandomRewardID = info.questRandomRewardID;
            reward->number = info.number;
            reward->conditionParam = info.conditionParam;
            reward->rewardID = info.rewardID;
            player.questRandomRewardList.push_back(std::move(reward));
        }
}

void ResetRunningRecord(const PlayerInfo& player,
                        const std::shared_ptr<StartQuestResponse::RaidBossInfo>& raidBossInfo) {
    // The reset comes first; after the two setters it would wipe what they had just stored.
    QuestTemporaryPlayerInfo::Clear();
    QuestTemporaryPlayerInfo::SetItemInfo(player.itemList);
    QuestTemporaryPlayerInfo::SetRaidBossInfo(raidBossInfo);
}

// Adds the boss of the running record to the raid boss data as a new battle, together with the
// player's entry in it. Does nothing when the run has no boss or the boss has no master, since the
// event and the time limit come from the master.
void RecordRaidBossMet(PlayerInfo& player) {
    const auto& boss = QuestTemporaryPlayerInfo::GetRaidBossInfo();
    if (!boss) return;
    auto master = RaidBossLogic::GetRaidBossMasterInfo(boss->raidBossID);
    if (!master) return;
    auto* raid = RaidBossDataManager::Instance();

    auto battle = std::make_shared<PlayerRaidBossBattleInfo>();
    battle->userID = player.userID;
    battle->playerRaidBossID = boss->playerRaidBossID;
    battle->eventID = master->eventID;
    battle->raidBossID = boss->raidBossID;
    battle->level = boss->level;
    battle->maxHP = boss->maxHP;
    // Counted from the moment the finish answer is applied, not from the encounter: applied at
    // 10:00 with a limit of 60 minutes, the boss escapes at 11:00.
    battle->escapeTime = GlobalMgr::GetNow().AddMinutes(master->timeLimitMinute);
    battle->isRequestRescue = false;
    battle->status = 1;  // in battle
    // This is a local copy of the list, so the new battle only counts once the setter below has
    // handed the longer list back.
    auto battles = raid->GetPlayerRaidBossBattleInfoList();
    battles.push_back(std::move(battle));
    raid->SetPlayerRaidBossBattleInfoList(std::move(battles));

    auto entries = raid->GetPlayerRaidBossBattleEntryInfoList();
    entries.push_back(std::make_shared<PlayerRaidBossBattleEntryInfo>(
        quest_record::ApplyRaidBossEncounter(player, boss->playerRaidBossID)));
    raid->SetPlayerRaidBossBattleEntryInfoList(std::move(entries));
}

}  // namespace

// Both makers return the same interface, so the requests below are written once for the server and
// the local transaction.
std::unique_ptr<IQuestTransactable> QuestTransactionManager::MakeServer() {
    return std::make_unique<ServerQuestTransaction>();
}

std::unique_ptr<IQuestTransactable> QuestTransactionManager::MakeLocal() {
    return std::make_unique<LocalQuestTransaction>();
}

void QuestTransactionManager::GetSupporterInfo(int worldID, int level,
                                               GetSupporterInfoResponseDelegate responseDelegate) {
    LogCall("GetSupporterInfo:");
    transaction->GetSupporterInfo(worldID, level,
                                  transaction::Reply<GetSupporterInfoResponse>(
                                      "GetSupporterInfo",
                                      [](GetSupporterInfoResponse& response) {
                                          // Entries may be null or lack a monster, and those are
                                          // passed over. The loop takes references because it
                                          // changes the response that the callback then receives.
                                          for (auto& supporter : response.supporterPlayerInfoList)
                                              if (supporter && supporter->monsterInfo)
                                                  supporter->monsterInfo->ResetMasterInfo();
                                      },
                                      std::move(responseDelegate)));
}

void QuestTransactionManager::RequestSupporter(int supporterID, BaseResponseDelegate responseDelegate) {
    LogCall("RequestSupporter:");
    // No apply step is given, as this answer changes nothing in the records kept here.
    transaction->ReqSupporter(supporterID, transaction::Reply<BaseResponse>("RequestSupporter", nullptr,
                                                                            std::move(responseDelegate)));
}

// Reduces the chosen supporter to two IDs for the request but keeps the whole object in the apply
// step, because the player record needs it once the start is accepted. The captures are by value,
// so they outlast this call if the answer comes later.
void QuestTransactionManager::StartQuest(int worldID, int areaID, int questID, eQuestDifficulty difficult,
                                         int partyIndex,
                                         std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo,
                                         StartQuestResponseDelegate responseDelegate) {
    StartQuestRequest request;
    request.worldID = worldID;
    request.areaID = areaID;
    request.questID = questID;
    request.difficulty = static_cast<int>(difficult);
    request.partyIndex = partyIndex;
    request.supporterUserID = supporterInfo ? supporterInfo->userID : 0;
    // A supporter without a monster still sends its user ID, with 0 as the monster.
    request.supporterPlayerMonsterID =
        supporterInfo && supporterInfo->monsterInfo ? supporterInfo->monsterInfo->playerMonsterID : 0;
    LogCall("StartQuest questID:" + std::to_string(questID));
    transaction->StartQuest(request, transaction::Reply<StartQuestResponse>(
                                         "StartQuest",
                                         [request, partyIndex, supporterInfo](StartQuestResponse& response) {
                                             ApplyStart(request, partyIndex, supporterInfo, response);
                                         },
                                         std::move(responseDelegate)));
}

// Works in two parts. The first runs for any result and brings the player's BP and its
// notification up to date; the second runs on Success alone and sets up the run. With BPShortage
// the supporter, the random lists and the running record therefore stay as they were.
void QuestTransactionManager::ApplyStart(const StartQuestRequest& request, int partyIndex,
                                         const std::shared_ptr<PlayerQuestSupporterInfo>& supporterInfo,
                                         const StartQuestResponse& response) {
    auto player = Player();
    if (!player) return;
    // The request is const, so the party index is set on a copy; the separate argument wins over
    // the one in the request.
    StartQuestRequest applied = request;
    applied.partyIndex = partyIndex;
    quest_record::ApplyQuestStart(*player, applied, response);
    // Placed before the result test, because a refused start also reports the recovery time.
    QZ3LocalNotification::ReqBP(response.bpRecvSec);
    if (response.result != StartQuestResponse::eResult::Success) return;
    player->supporterInfo(supporterInfo);
    SetRandomLists(*player, response);
    ResetRunningRecord(*player, response.raidBossInfo);
}

void QuestTransactionManager::ResumeQuest(ResumeQuestResponseDelegate responseDelegate) {
    LogCall("ResumeQuest");
    transaction->ResumeQuest(transaction::Reply<ResumeQuestResponse>(
        "ResumeQuest", [](ResumeQuestResponse& response) { ApplyResume(response); },
        std::move(responseDelegate)));
}

// Unlike a start, a refused resume leaves the player untouched, as there is no BP to take over.
void QuestTransactionManager::ApplyResume(const ResumeQuestResponse& response) {
    if (response.result != ResumeQuestResponse::eResult::Success) return;
    auto player = Player();
    if (!player) return;
    player->supporterInfo(response.supporterInfo);
    // This supporter comes out of the answer rather than from the caller's selection, so its
    // monster has to be linked to its master here. Null when the answer names none.
    if (auto supporter = player->supporterInfo(); supporter && supporter->monsterInfo)
        supporter->monsterInfo->ResetMasterInfo();
    SetRandomLists(*player, response);
    ResetRunningRecord(*player, response.raidBossInfo);
}

void QuestTransactionManager::FinishQuest(FinishQuestResponseDelegate responseDelegate) {
    // A copy: the record may be reset before the answer arrives.
    const FinishQuestRequest request = QuestTemporaryPlayerInfo::GetFinishQuestRequest();
    LogCall("FinishQuest:" + JsonWrapper::ToJson(request));
    // The apply step captures the same copy that is sent, so the answer is applied against exactly
    // what was reported.
    transaction->FinishQuest(
        request,
        transaction::Reply<FinishQuestResponse>(
            "FinishQuest", [request](FinishQuestResponse& response) { ApplyFinish(request, response); },
            std::move(responseDelegate)));
}

void QuestTransactionManager::ApplyFinish(const FinishQuestRequest& request,
                                          const FinishQuestResponse& response) {
    auto player = Player();
    if (!player) return;
    // The notification is cancelled only when applying the finish returns true.
    if (quest_record::ApplyQuestFinish(*player, request, response)) QZ3LocalNotification::CancelBP();
    // The flag is read from the request that was sent, since the answer does not repeat it.
    if (request.isEncounterRaidBoss) RecordRaidBossMet(*player);
    PlayerDataManager::Instance()->SetPlayerInfo(player);
}
