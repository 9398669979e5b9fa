// PlayerLogic's rank, quest order, quest availability and unlock rules. Nothing is cached: every
// answer comes from the record and the masters of the moment.
#include <cstdint>

#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "frame/AppliTimeUtil.h"
#include "frame/GlobalMgr.h"
#include "home/HomeDataManager.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "social/EventLogic.h"
#include "social/MissionDataManager.h"
#include "social/MissionLogic.h"
#include "summon/SummonDataManager.h"

namespace {

// Every ClearQuest row names a cleared quest; other rows do not count.
template <class Rows, class Type>
bool AllClearQuestRowsMet(PlayerInfo& playerInfo, const Rows& rows, Type clearQuest) {
    // The first unmet row decides. With no rows, or none of the ClearQuest type, there is nothing
    // to meet and the answer is true.
    for (const auto& row : rows)
        if (row && row->conditionType == clearQuest &&
            !PlayerLogic::IsPlayerClearQuest(playerInfo, row->conditionParam))
            return false;
    return true;
}

}  // namespace

void PlayerLogic::UpdatePlayerInfo(PlayerInfo& playerInfo) {
    UpdatePlayerRank(playerInfo);
}

// Derives the rank and party cost from rankExp. When no row matches, both keep their former
// values.
void PlayerLogic::UpdatePlayerRank(PlayerInfo& playerInfo) {
    auto row = GetPlayerRankMasterInfoWithRankExp(playerInfo.rankExp);
    if (!row) return;
    playerInfo.rank = row->rank;
    // Built anew from the row and the player's expansion, so repeated calls do not pile up: 60
    // from the row plus 5 expanded is 65 each time.
    playerInfo.maxPartyCost = row->maxPartyCost + playerInfo.expandPartyCost;
}

MasterRef<PlayerRankMasterInfo> PlayerLogic::GetPlayerRankMasterInfoWithRankExp(int rankExp) {
    return PlayerDataManager::Instance()->GetPlayerRankMasterInfoWithRankExp(rankExp);
}

// --- Quest orders ---

bool PlayerLogic::IsPlayerPartyFulfillQuestOrder(const PlayerInfo& playerInfo,
                                                 const RecordList<PlayerMonsterInfo>& partyMemberList,
                                                 const QuestMasterInfo& questMast) {
    // All six orders must hold, and the first failure ends the test. An order the quest does not
    // set counts as met, so a quest without orders admits any party.
    return IsPlayerPartyFulfillQuestMonsterCategoryOrder(partyMemberList, questMast) &&
           IsPlayerPartyFulfillQuestPassiveSkillOrder(partyMemberList, questMast) &&
           IsPlayerPartyFulfillQuestPartyCostOrder(partyMemberList, questMast) &&
           IsPlayerPartyFulfillQuestPartyMemberNumOrder(partyMemberList, questMast) &&
           IsPlayerPartyFulfillQuestPlayerRankOrder(playerInfo, questMast) &&
           IsPlayerPartyFulfillQuestItemOrder(playerInfo, questMast);
}

bool PlayerLogic::IsPlayerPartyFulfillQuestMonsterCategoryOrder(
    const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast) {
    // Max stands for "no category asked".
    if (questMast.orderMonsterCategory == eMonsterCategory::Max) return true;
    for (const auto& member : partyMemberList) {
        if (!member) continue;
        auto master = MonsterLogic::GetMonsterMasterInfo(member->monsterID);
        // Every member must belong to the category, and one whose master cannot be found fails the
        // order. Empty places are skipped, so an empty party passes.
        if (!master || master->monsterCategory != questMast.orderMonsterCategory) return false;
    }
    return true;
}

bool PlayerLogic::IsPlayerPartyFulfillQuestPassiveSkillOrder(
    const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast) {
    // Unlike the category order, one member with the skill is enough for the whole party. An empty
    // party therefore fails once a skill is asked for.
    if (questMast.orderMonsterPassiveSkillID < 1) return true;
    for (const auto& member : partyMemberList) {
        if (!member) continue;
        // Looks at six slots at most and stops earlier when the list is shorter.
        for (std::size_t i = 0; i < member->passiveSkillIDList.size() && i < 6; ++i)
            if (member->passiveSkillIDList[i] == questMast.orderMonsterPassiveSkillID) return true;
    }
    return false;
}

bool PlayerLogic::IsPlayerPartyFulfillQuestPartyCostOrder(
    const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast) {
    if (questMast.orderPartyCost < 1) return true;
    std::int64_t sum = 0;
    // Adds up each monster's own cost, which cost-downs may have lowered below its master's. The
    // sum is 64-bit so that it cannot overflow.
    for (const auto& member : partyMemberList)
        if (member) sum += member->cost;
    return sum <= questMast.orderPartyCost;
}

bool PlayerLogic::IsPlayerPartyFulfillQuestPartyMemberNumOrder(
    const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast) {
    if (questMast.orderPartyMemberNum < 1) return true;
    int members = 0;
    for (const auto& member : partyMemberList)
        if (member) ++members;
    // The order is an upper limit, not an exact size: with 3 asked, a party of 1, 2 or 3 passes.
    return members <= questMast.orderPartyMemberNum;
}

bool PlayerLogic::IsPlayerPartyFulfillQuestPlayerRankOrder(const PlayerInfo& playerInfo,
                                                           const QuestMasterInfo& questMast) {
    // The lower bound is included and the upper one is not: a minimum of 10 and a maximum of 20
    // admit ranks 10 to 19. Either bound is off when it is zero or less.
    if (questMast.orderPlayerRankMin > 0 && playerInfo.rank < questMast.orderPlayerRankMin) return false;
    if (questMast.orderPlayerRankMax >= 1 && playerInfo.rank >= questMast.orderPlayerRankMax) return false;
    return true;
}

bool PlayerLogic::IsPlayerPartyFulfillQuestItemOrder(const PlayerInfo& playerInfo,
                                                     const QuestMasterInfo& questMast) {
    if (questMast.orderItemID < 1) return true;
    auto item = GetPlayerItemInfo(playerInfo, questMast.orderItemID);
    // Having the item is enough and none is used up here. A record whose number has dropped to 0
    // does not count.
    return item && item->num > 0;
}

// --- Availability ---

bool PlayerLogic::IsQuestSelectable(const PlayerQuestInfo& questInfo, const QuestMasterInfo& questMast) {
    const engine::DateTime now = GlobalMgr::GetNow();
    switch (questMast.questType) {
        case eQuestType::Main:
            // A main quest can be played until it is cleared once.
            return questInfo.clearCount == 0;
        case eQuestType::Story:
        case eQuestType::Normal:
            return true;
        case eQuestType::Daily:
            // The clear count is tested first, so clearTime matters only for a quest that has been
            // cleared. After a clear, the day difference must reach 1 before it opens again.
            return questInfo.clearCount == 0 || AppliTimeUtil::SubDay(now, questInfo.clearTime) >= 1;
        case eQuestType::DayOfWeek:
            // The meaning of playConditionParam depends on the quest type: a weekday number here,
            // an event id in the next case.
            return static_cast<int>(now.DayOfWeek()) == questMast.playConditionParam;
        case eQuestType::Event: {
            // An event quest whose event has no master stays closed.
            auto event = EventLogic::GetEventMasterInfo(questMast.playConditionParam);
            return event && EventLogic::IsEventOpen(*event, now);
        }
        default:
            return false;
    }
}

bool PlayerLogic::IsQuestVisible(const PlayerQuestInfo& questInfo, const QuestMasterInfo& questMast) {
    // Only the two types bound to a weekday or an event disappear while closed. The rest stay
    // visible even when they cannot be selected, such as a main quest already cleared.
    if (questMast.questType != eQuestType::DayOfWeek && questMast.questType != eQuestType::Event) return true;
    return IsQuestSelectable(questInfo, questMast);
}

bool PlayerLogic::IsPlayerClearQuest(PlayerInfo& playerInfo, int questID) {
    // The record is read without a null test, so this relies on GetQuestInfo giving one for every
    // id asked, including quests never played.
    return playerInfo.GetQuestInfo(questID)->clearCount > 0;
}

// --- Unlocks ---

bool PlayerLogic::IsPlayerUnlockQuest(PlayerInfo& playerInfo, int questID) {
    // Tests the quest's own conditions alone; whether its area and world are open is asked
    // separately.
    return AllClearQuestRowsMet(playerInfo,
                                QuestDataManager::Instance()->GetQuestUnlockConditionMasterInfoList(questID),
                                eQuestUnlockConditionType::ClearQuest);
}

bool PlayerLogic::IsPlayerUnlockArea(PlayerInfo& playerInfo, int worldID, int areaID,
                                     eQuestDifficulty difficulty) {
    // An open area does not imply an open world, so callers that need both must ask both.
    return AllClearQuestRowsMet(
        playerInfo,
        AreaDataManager::Instance()->GetAreaUnlockConditionMasterInfoList(worldID, areaID, difficulty),
        eAreaUnlockConditionType::ClearQuest);
}

bool PlayerLogic::IsPlayerUnlockWorld(PlayerInfo& playerInfo, int worldID, eQuestDifficulty difficulty) {
    // Conditions are kept per difficulty, so the same world can be open on Normal and still locked
    // on Hard.
    return AllClearQuestRowsMet(
        playerInfo, AreaDataManager::Instance()->GetWorldUnlockConditionMasterInfoList(worldID, difficulty),
        eWorldUnlockConditionType::ClearQuest);
}

bool PlayerLogic::IsPlayerUnlockFunction(PlayerInfo& playerInfo, eFunction function) {
    const auto& rows = HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList();
    // The rows of all functions come in one table, filtered below. Without that table no function
    // is locked.
    if (!rows) return true;
    for (const auto& row : *rows)
        if (row && row->function == function &&
            row->conditionType == eFunctionUnlockConditionType::ClearQuest &&
            !IsPlayerClearQuest(playerInfo, row->conditionParam))
            return false;
    return true;
}

bool PlayerLogic::IsPlayerUnlockSummonShop(PlayerInfo& playerInfo, int summonShopID) {
    for (const auto& row :
         SummonDataManager::Instance()->GetSummonShopUnlockConditionMasterInfoList(summonShopID))
        if (row && row->conditionType == eSummonShopUnlockConditionType::UnlockWorld &&
            !IsPlayerUnlockWorld(playerInfo, row->conditionParam, eQuestDifficulty::Normal))
            return false;
    return true;
}

bool PlayerLogic::IsPlayerUnlockMission(PlayerInfo& playerInfo, int missionID) {
    for (const auto& row :
         MissionDataManager::Instance()->GetMissionUnlockConditionMasterInfoList(missionID)) {
        // A mission can mix both kinds of condition, and all of them must be met. Rows of another
        // type are ignored.
        if (!row) continue;
        if (row->conditionType == eMissionUnlockCondition::ClearMission) {
            if (!IsPlayerClearMission(playerInfo, row->conditionParam)) return false;
        } else if (row->conditionType == eMissionUnlockCondition::ClearQuest) {
            if (!IsPlayerClearQuest(playerInfo, row->conditionParam)) return false;
        }
    }
    return true;
}

bool PlayerLogic::IsPlayerClearMission(const PlayerInfo& playerInfo, int missionID) {
    auto mission = MissionLogic::GetPlayerMissionInfo(playerInfo, missionID);
    // A mission counts as cleared once its reward has been received; one completed with the reward
    // still waiting does not unlock anything yet.
    return mission && mission->isRewardReceived;
}

eQuestDifficulty PlayerLogic::GetPlayerUnlockedHighestDifficulty(PlayerInfo& playerInfo) {
    const auto& worlds = AreaDataManager::Instance()->GetAreaWorldMasterInfoList();
    // Tried from the hardest down, so the first hit is the answer. One open world is enough, and a
    // world without ClearQuest rows for the difficulty counts as open.
    for (eQuestDifficulty difficulty : {eQuestDifficulty::VeryHard, eQuestDifficulty::Hard}) {
        // Without a world list no difficulty can be shown to be open, which leaves Normal.
        if (!worlds) break;
        for (const auto& world : *worlds)
            if (world && IsPlayerUnlockWorld(playerInfo, world->worldID, difficulty)) return difficulty;
    }
    return eQuestDifficulty::Normal;
}

std::vector<MasterRef<QuestMasterInfo>> PlayerLogic::GetPlayerUnlockedQuestMasterInfoListOfArea(
    PlayerInfo& playerInfo, int worldID, int areaID, eQuestDifficulty difficulty) {
    std::vector<MasterRef<QuestMasterInfo>> quests;
    // A locked world or area gives an empty list, whatever the state of its quests.
    if (!IsPlayerUnlockWorld(playerInfo, worldID, difficulty) ||
        !IsPlayerUnlockArea(playerInfo, worldID, areaID, difficulty))
        return quests;
    const auto& rows = AreaDataManager::Instance()->GetAreaQuestMasterInfoList();
    if (!rows) return quests;
    // The result keeps the order of these rows, and rows whose quest has no master are left out.
    // Visibility is not tested, so a quest closed for today can be in the list.
    for (const auto& row : *rows) {
        if (!row || row->worldID != worldID || row->areaID != areaID || row->difficulty != difficulty)
            continue;
        auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(row->questID);
        if (quest && IsPlayerUnlockQuest(playerInfo, row->questID)) quests.push_back(std::move(quest));
    }
    return quests;
}

bool PlayerLogic::IsAnyQuestOfWorldVisible(PlayerInfo& playerInfo, int worldID, eQuestDifficulty difficulty) {
    if (!IsPlayerUnlockWorld(playerInfo, worldID, difficulty)) return false;
    const auto& rows = AreaDataManager::Instance()->GetAreaQuestMasterInfoList();
    if (!rows) return false;
    // Going area by area lets the unlock conditions of an area be tested once instead of for each
    // of its quest rows.
    for (const auto& area : AreaDataManager::Instance()->GetAreaMasterInfoList(worldID)) {
        if (!area || !IsPlayerUnlockArea(playerInfo, worldID, area->areaID, difficulty)) continue;
        for (const auto& row : *rows) {
            if (!row || row->worldID != worldID || row->areaID != area->areaID ||
                row->difficulty != difficulty)
                continue;
            auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(row->questID);
            if (!quest) continue;
            // One quest that is both unlocked and visible settles the answer. Visible is less than
            // selectable, so a world whose main quests are all cleared still counts.
            if (IsPlayerUnlockQuest(playerInfo, row->questID) &&
                IsQuestVisible(*playerInfo.GetQuestInfo(row->questID), *quest))
                return true;
        }
    }
    return false;
}
