#pragma once

#include <memory>
#include <vector>

#include "data/FeedMasterInfo.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterMasterInfo.h"
#include "data/MonsterPreferenceMasterInfo.h"
#include "data/MonsterRarityMasterInfo.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "data/PlayerRankMasterInfo.h"
#include "data/RecordList.h"
#include "engine/text/DateTime.h"
#include "frame/ObjectInfo.h"
#include "home/FunctionUnlockConditionMasterInfo.h"
#include "quest/runtime/QuestMasterInfo.h"

// Player rules without state. The rules that change a monster end by recomputing it whole
// (UpdatePlayerMonsterInfo). Those that master data can make misbehave answer false and leave
// the record as it was.
class PlayerLogic {
public:
    static constexpr int MonsterSkillLevelMax = 10;
    static constexpr int AutoRecoveryBPSecond = 180;

    // --- Monster growth ---
    // A new monster at `level` with the master's first six skills; none when the masters cannot
    // give it a favourite feed or a whole record. The master is not attached.
    static std::shared_ptr<PlayerMonsterInfo> CreatePlayerMonsterInfo(
        int userID, int playerMonsterID, int level, const MonsterMasterInfo& monsterMast,
        const MonsterRarityMasterInfo& rarityMast);
    // Recomputes cost, maximum level, slots, limit-over incentives, level and stats from the
    // monster's counters. False, with the monster unchanged, when the master data would loop for
    // ever, lacks an incentive of a step taken or would add a skill past the sixth slot.
    static bool UpdatePlayerMonsterInfo(PlayerMonsterInfo& monsterInfo, const MonsterMasterInfo& monsterMast,
                                        const MonsterRarityMasterInfo& rarityMast);
    // The same with the monster's own master and rarity rows; false when either is missing.
    static bool UpdatePlayerMonsterInfo(PlayerMonsterInfo& monsterInfo);

    // --- Lookups and updates of the record ---
    static std::shared_ptr<PlayerMonsterInfo> GetPlayerMonsterInfo(const PlayerInfo& playerInfo,
                                                                   int playerMonsterID);
    static std::shared_ptr<PlayerItemInfo> GetPlayerItemInfo(const PlayerInfo& playerInfo, int itemID);
    static std::shared_ptr<PlayerBonusTicketInfo> GetPlayerBonusTicketInfo(const PlayerInfo& playerInfo,
                                                                           int itemID);
    // Makes no record when missing.
    static std::shared_ptr<PlayerQuestInfo> GetPlayerQuestInfo(const PlayerInfo& playerInfo, int questID);
    static std::shared_ptr<PlayerArenaEventInfo> GetPlayerArenaEventInfo(const PlayerInfo& playerInfo,
                                                                         int arenaEventID);
    // A listed monster of the same id is removed; the new one goes to the end.
    static void SetPlayerMonsterInfo(PlayerInfo& playerInfo,
                                     std::shared_ptr<PlayerMonsterInfo> newMonsterInfo);
    // A listed item keeps its record and takes the new count.
    static void SetPlayerItemInfo(PlayerInfo& playerInfo, std::shared_ptr<PlayerItemInfo> newItemInfo);
    static void SetPlayerBonusTicketInfo(PlayerInfo& playerInfo,
                                         std::shared_ptr<PlayerBonusTicketInfo> newBonusTicketInfo);
    static void SetPlayerQuestInfo(PlayerInfo& playerInfo, std::shared_ptr<PlayerQuestInfo> questInfo);
    // arenaEventState keeps its stored value.
    static void SetPlayerArenaEventInfo(PlayerInfo& playerInfo,
                                        std::shared_ptr<PlayerArenaEventInfo> arenaEventInfo);
    static void SetUpdatedPlayerMonsterInfoList(PlayerInfo& playerInfo,
                                                const RecordList<PlayerMonsterInfo>& updatedMonsterInfoList);
    static void SetUpdatedPlayerItemInfoList(PlayerInfo& playerInfo,
                                             const RecordList<PlayerItemInfo>& updatedItemInfoList);
    // The monsters of the ids in their order; ids without a monster are skipped.
    static RecordList<PlayerMonsterInfo> GetPlayerMonsterInfoListWithPlayerMonsterIDList(
        const PlayerInfo& playerInfo, const std::vector<int>& playerMonsterIDList);
    static RecordList<PlayerMonsterInfo> GetPlayerMonsterInfoListWithPartyIndex(const PlayerInfo& playerInfo,
                                                                                int partyIndex);
    static int GetObjectNum(const PlayerInfo& playerInfo, eObjectType objectType, int objectID);
    // The first ticket whose end is later than nowTime.
    static std::shared_ptr<PlayerBonusTicketInfo> GetPlayerBonusTicketInfoInEffect(
        const PlayerInfo& playerInfo, engine::DateTime nowTime);
    // Adds and subtracts item amounts in the list (a subtraction of an item not held is skipped),
    // then clamps the touched records to 0..maxNum and hands them back in first-touched order.
    static void UpdatePlayerItemInfoWithItemObject(int userID,
                                                   const std::vector<ObjectInfo>* addItemObjectList,
                                                   const std::vector<ObjectInfo>* subItemObjectList,
                                                   RecordList<PlayerItemInfo>& playerItemInfoList,
                                                   RecordList<PlayerItemInfo>& updatedPlayerItemInfoList);
    // Pays gold for the pieces really removed; selling an item not held sells nothing.
    static void SellItem(PlayerInfo& playerInfo, int itemID, int num);
    static void UpdatePlayerItemInfoWithQuestResult(PlayerInfo& playerInfo, bool isClear,
                                                    const std::vector<int>& addItemIDList,
                                                    const std::vector<int>& addItemNumList,
                                                    const std::vector<int>& removeItemIDList,
                                                    const std::vector<int>& removeItemNumList);
    static void UpdatePlayerQuestInfoWithQuestResult(PlayerInfo& playerInfo, int questID, bool isClear);
    static RecordList<PlayerQuestRandomBattleInfo>& GetPlayerQuestRandomBattleInfoList(
        PlayerInfo& playerInfo);
    static void SetPlayerQuestRandomBattleInfoList(PlayerInfo& playerInfo,
                                                   const RecordList<PlayerQuestRandomBattleInfo>& list);
    static void ClearPlayerQuestRandomBattleInfoList(PlayerInfo& playerInfo);
    static RecordList<PlayerQuestRandomRewardInfo>& GetPlayerQuestRandomRewardInfoList(
        PlayerInfo& playerInfo);
    static void SetPlayerQuestRandomRewardInfoList(PlayerInfo& playerInfo,
                                                   const RecordList<PlayerQuestRandomRewardInfo>& list);
    static void ClearPlayerQuestRandomRewardInfoList(PlayerInfo& playerInfo);
    static void SetPlayerQuestStartInfo(PlayerInfo&) {}
    static void SetPlayerQuestResultInfo(PlayerInfo&) {}
    static void SetPlayerRaidBossBattleStartInfo(PlayerInfo&) {}

    // --- Skills ---
    // Slot i takes the skill and level the monster had at slot skillIndexList[i]; slots past the
    // list, marked -1 or naming no slot are emptied (id 0, level 1). Nothing is recomputed.
    static void RearrangeMonsterActiveSkill(PlayerMonsterInfo& monsterInfo,
                                            const std::vector<int>& skillIndexList);

    // --- Composition ---
    // Experience at the result's rate, limit-over steps up to four, recomputation of the base, and
    // the feeds leave the record. False, changing nothing, when the masters lack the base's rows
    // or the result's row.
    static bool UpdatePlayerMonsterInfoWithMonsterCompositionResult(
        PlayerInfo& playerInfo, PlayerMonsterInfo& baseMonsterInfo,
        const RecordList<PlayerMonsterInfo>& feedMonsterInfoList, eMonsterCompositionResultType resultType);
    static void UpdatePlayerInfoWithMonsterCompositionResult(PlayerInfo& playerInfo, int price);

    // --- Evolution ---
    // Reached the master's own maximum level.
    static bool IsPlayerMonsterEvolutionEnabled(const PlayerMonsterInfo& monsterInfo,
                                                const MonsterMasterInfo& monsterMast);
    static bool IsPlayerMonsterEvolutionGold(const PlayerInfo& playerInfo,
                                             const MonsterEvolutionMasterInfo& evolutionMast);
    static bool IsPlayerHaveMonsterEvolutionMaterial(
        const PlayerInfo& playerInfo, const MonsterEvolutionMasterInfo& evolutionMast,
        const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList);
    // The monster becomes the evolved kind at level 1 with the chosen skills (kept skills keep
    // their levels) and leaves every arena party. False, changing nothing, when the new masters
    // cannot be computed.
    static bool UpdatePlayerMonsterInfoWithMonsterEvolutionInfo(
        PlayerInfo& playerInfo, PlayerMonsterInfo& baseMonsterInfo, const std::vector<int>& activeSkillIDList,
        const std::vector<int>& passiveSkillIDList, const MonsterEvolutionMasterInfo& evolutionMast,
        const MonsterMasterInfo& monsterMast, const MonsterRarityMasterInfo& rarityMast);
    static void UpdatePlayerInfoWithMonsterEvolutionInfo(
        PlayerInfo& playerInfo, int price, int bonusGold, int bonusRing,
        const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList);

    // --- Feeding ---
    static eMonsterFeedPreference CalcPlayerMonsterFeedPreference(const PlayerMonsterInfo& monsterInfo,
                                                                  int feedID);
    static eMonsterFeedPreference CalcPlayerMonsterFeedPreference(
        const PlayerMonsterInfo& monsterInfo, const FeedMasterInfo& feedMast,
        const FeedEffectMasterInfo& feedEffectMast,
        const MonsterCategoryPreferenceMasterInfo* feedPreferenceMast);
    // Each logs its error text and changes nothing (false) for an item of the wrong kind; the
    // status feed also changes nothing, silently, for a monster that has eaten its fill.
    static bool UpdatePlayerMonsterInfoWithFeedEffectActiveSkill(PlayerMonsterInfo& monsterInfo, int itemID,
                                                                 int skillSlotIndex);
    static bool UpdatePlayerMonsterInfoWithFeedEffectPassiveSkill(PlayerMonsterInfo& monsterInfo, int itemID,
                                                                  int skillSlotIndex);
    static bool UpdatePlayerMonsterInfoWithFeedEffectStatus(PlayerMonsterInfo& monsterInfo, int itemID,
                                                            int itemNum);
    static bool UpdatePlayerMonsterInfoWithFeedEffectPersonality(PlayerMonsterInfo& monsterInfo, int itemID);
    static void UpdatePlayerInfoWithFeedEffect(PlayerInfo& playerInfo, int itemID, int itemNum);

    // --- Rank, quest orders and availability, unlocks ---
    static void UpdatePlayerInfo(PlayerInfo& playerInfo);
    static void UpdatePlayerRank(PlayerInfo& playerInfo);
    static MasterRef<PlayerRankMasterInfo> GetPlayerRankMasterInfoWithRankExp(int rankExp);
    static bool IsPlayerPartyFulfillQuestOrder(const PlayerInfo& playerInfo,
                                               const RecordList<PlayerMonsterInfo>& partyMemberList,
                                               const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestMonsterCategoryOrder(
        const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestPassiveSkillOrder(
        const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestPartyCostOrder(const RecordList<PlayerMonsterInfo>& partyMemberList,
                                                        const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestPartyMemberNumOrder(
        const RecordList<PlayerMonsterInfo>& partyMemberList, const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestPlayerRankOrder(const PlayerInfo& playerInfo,
                                                         const QuestMasterInfo& questMast);
    static bool IsPlayerPartyFulfillQuestItemOrder(const PlayerInfo& playerInfo,
                                                   const QuestMasterInfo& questMast);
    static bool IsQuestSelectable(const PlayerQuestInfo& questInfo, const QuestMasterInfo& questMast);
    static bool IsQuestVisible(const PlayerQuestInfo& questInfo, const QuestMasterInfo& questMast);
    // Adds an empty quest record when the player has none.
    static bool IsPlayerClearQuest(PlayerInfo& playerInfo, int questID);
    static bool IsPlayerUnlockQuest(PlayerInfo& playerInfo, int questID);
    static bool IsPlayerUnlockArea(PlayerInfo& playerInfo, int worldID, int areaID,
                                   eQuestDifficulty difficulty);
    static bool IsPlayerUnlockWorld(PlayerInfo& playerInfo, int worldID, eQuestDifficulty difficulty);
    static eQuestDifficulty GetPlayerUnlockedHighestDifficulty(PlayerInfo& playerInfo);
    // Quests without a master are left out.
    static std::vector<MasterRef<QuestMasterInfo>> GetPlayerUnlockedQuestMasterInfoListOfArea(
        PlayerInfo& playerInfo, int worldID, int areaID, eQuestDifficulty difficulty);
    static bool IsAnyQuestOfWorldVisible(PlayerInfo& playerInfo, int worldID, eQuestDifficulty difficulty);
    static bool IsPlayerUnlockFunction(PlayerInfo& playerInfo, eFunction function);
    static bool IsPlayerUnlockSummonShop(PlayerInfo& playerInfo, int summonShopID);
    static bool IsPlayerUnlockMission(PlayerInfo& playerInfo, int missionID);
    static bool IsPlayerClearMission(const PlayerInfo& playerInfo, int missionID);
};
