#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "quest/runtime/QuestMasterInfo.h"

class PlayerInfo;
struct PlayerMonsterInfo;

// Stateless quest rules over the quest masters: lookups, the reward draws, the play cost, the
// feeding count and the good-job test. Arithmetic is single precision, as the server's.
class QuestLogic {
public:
    static constexpr float PlayCostPenaltyPerExcessMonsterCost = 0.5f;
    static constexpr int FeedingCountMax = 3;
    static constexpr int FeedItemNum = 5;
    static constexpr int GoodJobFeedItemID = -1;
    static constexpr int AdditionalFeedingRandomNumberWidth = 16;

    static MasterRef<QuestMasterInfo> GetQuestMasterInfo(int questID);
    static MasterRef<QuestRandomBattleMasterInfo> GetRandomBattleMasterInfo(int questRandomBattleID);
    static std::vector<MasterRef<QuestRandomBattleMasterInfo>> GetRandomBattleMasterInfoList(int questID);
    static MasterRef<QuestRandomRewardMasterInfo> GetQuestRandomRewardMasterInfo(int questRandomRewardID);
    static std::vector<MasterRef<QuestRandomRewardMasterInfo>> GetQuestRandomRewardMasterInfoList(
        int questID);
    static MasterRef<QuestSymbolBattleMasterInfo> GetSymbolBattleMasterInfo(int questSymbolBattleID);
    static std::vector<MasterRef<QuestSymbolBattleMasterInfo>> GetSymbolBattleMasterInfoList(int questID);
    static MasterRef<QuestEventBattleMasterInfo> GetEventBattleMasterInfo(int questEventBattleID);
    static std::vector<MasterRef<QuestEventBattleMasterInfo>> GetEventBattleMasterInfoList(int questID);
    static std::vector<MasterRef<QuestTreasureMasterInfo>> GetTreasureMasterInfoList(int questID);
    static std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>> GetTreasureRewardGroupMasterInfoList(
        int questTreasureID);
    static MasterRef<QuestTreasureRewardMasterInfo> GetTreasureRewardMasterInfo(int questTreasureRewardID);
    static std::vector<MasterRef<QuestTreasureRewardMasterInfo>> GetTreasureRewardMasterInfoList(
        int rewardGroupID);
    static MasterRef<QuestRewardMasterInfo> GetAchievementRewardMasterInfo(int questRewardID);
    static MasterRef<QuestRewardMasterInfo> GetFriendRewardMasterInfo(int questRewardID);

    // The first event battle of the quest with exactly this tag.
    static MasterRef<QuestEventBattleMasterInfo> GetEventBattleMasterInfoWithTag(int questID,
                                                                                 const std::string& tag);

    // Draws by dropRate, a fraction of 1 each; what the rates leave below 1 is the chance of none.
    static MasterRef<QuestTreasureRewardGroupMasterInfo> GetRandomTreasureRewardGroupMasterInfo(
        int questTreasureID);
    static MasterRef<QuestTreasureRewardMasterInfo> GetRandomTreasureRewardMasterInfo(int rewardGroupID);
    static MasterRef<QuestTreasureRewardMasterInfo> GetRandomTreasureRewardMasterInfoWithTreasureID(
        int questTreasureID);
    // The walks behind the two draws above, with the drawn r given.
    static MasterRef<QuestTreasureRewardGroupMasterInfo> PickTreasureRewardGroup(
        const std::vector<MasterRef<QuestTreasureRewardGroupMasterInfo>>& groups, float r);
    static MasterRef<QuestTreasureRewardMasterInfo> PickTreasureReward(
        const std::vector<MasterRef<QuestTreasureRewardMasterInfo>>& rewards, float r);

    static MasterRef<QuestRewardMasterInfo> GetRandomAchievementRewardMasterInfo(int rewardID, int rank);
    static MasterRef<QuestRewardMasterInfo> GetRandomFriendRewardMasterInfo(int rewardID, int rank);
    // Weighted by rate; none for an empty list or one whose rates are all 0.
    static MasterRef<QuestRewardMasterInfo> GetRandomQuestRewardMasterInfo(
        const std::vector<MasterRef<QuestRewardMasterInfo>>& rewardMastList);
    // The walk behind it, with the drawn d (0 .. sum of rates - 1) given.
    static MasterRef<QuestRewardMasterInfo> PickQuestReward(
        const std::vector<MasterRef<QuestRewardMasterInfo>>& rewardMastList, int d);

    // BP of the quest for this party: the quest's cost, plus half a BP (rounded up) per point of
    // party cost above the player's limit. Empty slots are skipped.
    static int CalcQuestPlayCost(const QuestMasterInfo& questMast, const PlayerInfo& playerInfo,
                                 std::span<const std::shared_ptr<PlayerMonsterInfo>> partyMemberList);
    // 1, 2 or 3.
    static int CalcFeedingCount(int randomBattleCount, int symbolBattleCount,
                                int additionalFeedingRandomNumber);
    // True when every slot of the feeding is empty.
    static bool IsGoodJob(const std::vector<int>& feedItemIDList);
    static std::string GetQuestRandomRewardCategoryText(eQuestRandomRewardCategory category, int subCategory);
};
