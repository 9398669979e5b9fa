/*
 * Answers quest rules from the master tables that QuestDataManager holds. Many functions are plain
 * lookups. A random draw has two steps: one function draws a number, and a Pick function walks the
 * list with it, so the walk can also be run with a chosen number. Treasures compare a float with
 * dropRate fractions, while quest rewards compare an integer with rate weights. Play cost, feeding
 * count and the good-job test use only their arguments and the class constants.
 */
#include "quest/runtime/QuestLogic.h"

#include <cmath>

#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestDataManager.h"

namespace {

// The manager has to exist before the first lookup, as its pointer is dereferenced directly.
const QuestDataManager& Quests() {
    return *QuestDataManager::Instance();
}

// Subtracts each rate from r in order; the first entry that brings r to 0 or below wins.
template <class T>
MasterRef<T> PickByDropRate(const std::vector<MasterRef<T>>& list, float r) {
    // With rates 0.5 and 0.3, r = 0.6 leaves 0.1 after the first entry and -0.2 after the second,
    // which wins. With r = 0.9 about 0.1 is left at the end, and the result is null.
    for (const auto& entry : list) {
        r -= entry->dropRate;
        if (r <= 0.0f) return entry;
    }
    return nullptr;
}

}  // namespace

MasterRef<QuestMasterInfo> QuestLogic::GetQuestMasterInfo(int questID) {
    return Quests().GetQuestMasterInfo(questID);
}
MasterRef<QuestRandomBattleMasterInfo> QuestLogic::GetRandomBattleMasterInfo(int questRandomBattleID) {
    return Quests().GetQuestRandomBattleMasterInfo(questRandomBattleID);
}
std::vector<MasterRef<QuestRandomBattleMasterInfo>> QuestLogic::GetRandomBattleMasterInfoList(int questID) {
    return Quests().GetQuestRandomBattleMasterInfoList(questID);
}
MasterRef<QuestRandomRewardMasterInfo> QuestLogic::GetQuestRandomRewardMasterInfo(int questRandomRewardID) {
    return Quests().GetQuestRandomRewardMasterInfo(questRandomRewardID);
}
std::vector<MasterRef<QuestRandomRewardMasterInfo>> QuestLogic::GetQuestRandomRewardMasterInfoList(
    int questID) {
    return Quests().GetQuestRandomRewardMasterInfoList(questID);
}
MasterRef<QuestSymbolBattleMasterInfo> QuestLogic::GetSymbolBattleMasterInfo(int questSymbolBattleID) {
    return Quests().GetQuestSymbolBattleMasterInfo(questSymbolBattleID);
}
std::vector<MasterRef<QuestSymbolBattleMasterInfo>> QuestLogic::GetSymbolBattleMasterInfoList(int questID) {
    return Quests().GetQuestSymbolBattleMasterInfoList(questID);
}
MasterRef<QuestEventBattleMasterInfo> QuestLogic::GetEventBattleMasterInfo(int questEventBattleID) {
    return Quests().GetQuestEventBattleMasterInfo(questEventBattleID);
}
std::vector<MasterRef<QuestEventBattleMasterInfo>> QuestLogic::GetEventBattleMasterInfoList(int questID) {
    return Quests().GetQuestEventBattleMasterInfoList(questID);
}
std::vector<MasterRef<QuestTreasureMasterInfo>> QuestLogic::GetTreasureMasterInfoList(int questID) {
    return Quests().GetQuestTreasureMasterInfoList(questID);
}
std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>> QuestLogic::GetTreasureRewardGroupMasterInfoList(
    int questTreasureID) {
    return Quests().GetQuestTreasureRewardGroupMasterInfoList(questTreasureID);
}
MasterRef<QuestTreasureRewardMasterInfo> QuestLogic::GetTreasureRewardMasterInfo(int questTreasureRewardID) {
    return Quests().GetQuestTreasureRewardMasterInfo(questTreasureRewardID);
}
std::vector<MasterRef<QuestTreasureRewardMasterInfo>> QuestLogic::GetTreasureRewardMasterInfoList(
    int rewardGroupID) {
    return Quests().GetQuestTreasureRewardMasterInfoList(rewardGroupID);
}
MasterRef<QuestRewardMasterInfo> QuestLogic::GetAchievementRewardMasterInfo(int questRewardID) {
    return Quests().GetQuestAchievementRewardMasterInfo(questRewardID);
}
MasterRef<QuestRewardMasterInfo> QuestLogic::GetFriendRewardMasterInfo(int questRewardID) {
    return Quests().GetQuestFriendRewardMasterInfo(questRewardID);
}

MasterRef<QuestEventBattleMasterInfo> QuestLogic::GetEventBattleMasterInfoWithTag(int questID,
                                                                                  const std::string& tag) {
    // An empty tag finds nothing, even if the quest has battles without a tag.
    for (const auto& battle : Quests().GetQuestEventBattleMasterInfoList(questID))
        if (!battle->tag.empty() && battle->tag == tag) return battle;
    return nullptr;
}

MasterRef<QuestTreasureRewardGroupMasterInfo> QuestLogic::PickTreasureRewardGroup(
    const std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>>& groups, float r) {
    return PickByDropRate(groups, r);
}

MasterRef<QuestTreasureRewardMasterInfo> QuestLogic::PickTreasureReward(
    const std::vector<MasterRef<QuestTreasureRewardMasterInfo>>& rewards, float r) {
    return PickByDropRate(rewards, r);
}

MasterRef<QuestTreasureRewardGroupMasterInfo> QuestLogic::GetRandomTreasureRewardGroupMasterInfo(
    int questTreasureID) {
    const float r = CommonLogic::RandomFloat();
    return PickTreasureRewardGroup(Quests().GetQuestTreasureRewardGroupMasterInfoList(questTreasureID), r);
}

MasterRef<QuestTreasureRewardMasterInfo> QuestLogic::GetRandomTreasureRewardMasterInfo(int rewardGroupID) {
    const float r = CommonLogic::RandomFloat();
    return PickTreasureReward(Quests().GetQuestTreasureRewardMasterInfoList(rewardGroupID), r);
}

MasterRef<QuestTreasureRewardMasterInfo> QuestLogic::GetRandomTreasureRewardMasterInfoWithTreasureID(
    int questTreasureID) {
    // Two separate draws, the group and then a reward in it. If the group rates add up to 0.8 and
    // the reward rates to 0.5, something drops with a chance of 0.8 * 0.5 = 0.4.
    auto group = GetRandomTreasureRewardGroupMasterInfo(questTreasureID);
    if (!group) return nullptr;
    return GetRandomTreasureRewardMasterInfo(group->rewardGroupID);
}

MasterRef<QuestRewardMasterInfo> QuestLogic::GetRandomAchievementRewardMasterInfo(int rewardID, int rank) {
    return GetRandomQuestRewardMasterInfo(Quests().GetQuestAchievementRewardMasterInfoList(rewardID, rank));
}

MasterRef<QuestRewardMasterInfo> QuestLogic::GetRandomFriendRewardMasterInfo(int rewardID, int rank) {
    return GetRandomQuestRewardMasterInfo(Quests().GetQuestFriendRewardMasterInfoList(rewardID, rank));
}

// Each row with a positive rate owns a run of d values. With rates 3, 0 and 2, d from 0 to 2 gives
// the first row, and d = 4 becomes 4 - 3 = 1, which is below 2 and gives the third.
MasterRef<QuestRewardMasterInfo> QuestLogic::PickQuestReward(
    const std::vector<MasterRef<QuestRewardMasterInfo>>& rewardMastList, int d) {
    for (const auto& row : rewardMastList) {
        // A negative rate weighs nothing, as in the sum below.
        if (row->rate <= 0) continue;
        if (d < row->rate) return row;
        d -= row->rate;
    }
    return nullptr;
}

MasterRef<QuestRewardMasterInfo> QuestLogic::GetRandomQuestRewardMasterInfo(
    const std::vector<MasterRef<QuestRewardMasterInfo>>& rewardMastList) {
    // 64 bits wide, since a sum of int rates can pass the int range.
    long long sum = 0;
    for (const auto& row : rewardMastList)
        if (row->rate > 0) sum += row->rate;
    if (sum <= 0) return nullptr;
    if (sum > 0x7fffffffLL) sum = 0x7fffffffLL;
    // The top value is sum - 1, the last d that still falls into a row; d = sum would end the walk
    // with null.
    return PickQuestReward(rewardMastList, CommonLogic::RandomRange(0, static_cast<int>(sum - 1)));
}

int QuestLogic::CalcQuestPlayCost(const QuestMasterInfo& questMast, const PlayerInfo& playerInfo,
                                  std::span<const std::shared_ptr<PlayerMonsterInfo>> partyMemberList) {
    int sum = 0;
    for (const auto& member : partyMemberList)
        if (member) sum += member->cost;
    if (sum <= playerInfo.maxPartyCost) return questMast.questPlayCost;
    // Only the excess is charged: a party cost of 23 against a limit of 20 gives 3 * 0.5 = 1.5,
    // rounded up to 2.
    const float penalty =
        static_cast<float>(sum - playerInfo.maxPartyCost) * PlayCostPenaltyPerExcessMonsterCost;
    return questMast.questPlayCost + static_cast<int>(std::ceil(penalty));
}

int QuestLogic::CalcFeedingCount(int randomBattleCount, int symbolBattleCount,
                                 int additionalFeedingRandomNumber) {
    // 6 random and 3 symbol battles give 7.98 + 12 = 19.98, rounded to 20. Then 20 % 16 = 4, so a
    // random number from 0 to 3 returns 3, and one of 4 or more returns 2.
    const float points =
        static_cast<float>(randomBattleCount) * 1.33f + static_cast<float>(symbolBattleCount) * 4.0f;
    const int a = CommonLogic::RoundToInt(points);
    // Below 16 points the random number plays no part.
    if (a < AdditionalFeedingRandomNumberWidth) return 1;
    // The remainder starts over at each multiple of 16: 31 points leave 15, but 32 leave 0, which
    // is not above a random number of 0 or more, so the count is 2.
    const int r = a % AdditionalFeedingRandomNumberWidth;
    return r > additionalFeedingRandomNumber ? FeedingCountMax : 2;
}

bool QuestLogic::IsGoodJob(const std::vector<int>& feedItemIDList) {
    // An empty list also passes.
    for (int id : feedItemIDList)
        if (id != GoodJobFeedItemID) return false;
    return true;
}

std::string QuestLogic::GetQuestRandomRewardCategoryText(eQuestRandomRewardCategory category,
                                                         int subCategory) {
    // Two lookups: the first text is a pattern for a key, filled with the category's number and
    // the subcategory, and the second fetches the text under that key. A new category therefore
    // needs its own entry in the texts.
    const std::string key = engine::Format(TextManager::GetText("RandomRewardCategoryNameFormat"),
                                           static_cast<int>(category), subCategory);
    return TextManager::GetText(key);
}
