/*
 * Carries the data of the quest requests between the facade, the transactions and the apply steps.
 * A reply has two levels of outcome: the error inherited from BaseResponse for the call itself
 * and, for start and resume, a result that can refuse the quest although the call went through.
 * Optional lists and shared pointers may be absent, so readers test them first. The field lists
 * are written by hand, and a new member has to be added there too.
 */
#pragma once

// Request and reply records of the quest requests.

#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/BattleMissionData.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "farm/PlayerFarmInfo.h"
#include "net/BaseResponse.h"
#include "quest/runtime/PlayerQuestInfo.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

struct StartQuestRequest {
    int worldID = 0;
    int areaID = 0;
    int questID = 0;
    // The numeric value of eQuestDifficulty.
    int difficulty = 0;
    int partyIndex = 0;
    // 0 when the quest is started without a supporter.
    int supporterUserID = 0;
    // 0 without a supporter, and also when the supporter has no monster.
    int supporterPlayerMonsterID = 0;

    FIELDS(worldID, areaID, questID, difficulty, partyIndex, supporterUserID, supporterPlayerMonsterID)
};

struct FinishQuestRequest {
    struct ItemInfo {
        int itemID = 0;
        int itemNum = 0;
        FIELDS(itemID, itemNum)
    };
    struct SymbolBattleInfo {
        int symbolBattleID = 0;
        int battleCount = 0;
        FIELDS(symbolBattleID, battleCount)
    };
    struct EventBattleInfo {
        int eventBattleID = 0;
        int battleCount = 0;
        FIELDS(eventBattleID, battleCount)
    };

    bool isClear = false;
    std::optional<std::vector<ItemInfo>> useItemList;
    // One inner list of item IDs for each feeding.
    std::optional<std::vector<std::vector<int>>> feedItemIDListList;
    int randomBattleCount = 0;
    std::optional<std::vector<SymbolBattleInfo>> symbolBattleInfoList;
    std::optional<std::vector<EventBattleInfo>> eventBattleInfoList;
    std::optional<std::vector<int>> skillBoostUseBattleCountList;
    std::optional<std::vector<int>> treasureIDList;
    // Copying the request copies only this pointer, so the copy and the original share one mission
    // data object.
    std::shared_ptr<BattleMissionData> battleMissionData;
    // When true, applying the finish answer also adds the boss to the raid boss lists.
    bool isEncounterRaidBoss = false;

    // An absent list counts no battles.
    int battleCountTotal() const {
        // Each list entry counts as one battle, whatever its own battleCount says: 3 random
        // battles, two symbol entries and no event list make 5.
        return randomBattleCount + static_cast<int>(symbolBattleInfoList ? symbolBattleInfoList->size() : 0) +
               static_cast<int>(eventBattleInfoList ? eventBattleInfoList->size() : 0);
    }

    // The total goes in through a getter because it is worked out from the three battle fields and
    // has no member that could disagree with them.
    FIELDS(GETTER(battleCountTotal), isClear, useItemList, feedItemIDListList, randomBattleCount,
           symbolBattleInfoList, eventBattleInfoList, skillBoostUseBattleCountList, treasureIDList,
           battleMissionData, isEncounterRaidBoss)
};

struct GetSupporterInfoResponse : BaseResponse {
    RecordList<PlayerQuestSupporterInfo> supporterPlayerInfoList;
    FIELDS_BASE(BaseResponse, supporterPlayerInfoList)
};
using GetSupporterInfoResponseDelegate = std::function<void(const GetSupporterInfoResponse&)>;

struct StartQuestResponse : BaseResponse {
    // Explicit numbers, because the value travels as an integer; renumbering would change the
    // meaning of answers.
    enum class eResult : int { Success = 0, BPShortage = 1, InvalidSupporter = 2, Unselectable = 3 };
    struct RewardInfo {
        int questRandomRewardID = 0;
        int number = 0;
        int conditionParam = 0;
        int rewardID = 0;
        FIELDS(questRandomRewardID, number, conditionParam, rewardID)
    };
    struct RaidBossInfo {
        int playerRaidBossID = 0;
        int raidBossID = 0;
        int level = 0;
        int maxHP = 0;
        FIELDS(playerRaidBossID, raidBossID, level, maxHP)
    };

    eResult result = eResult::Success;
    int bp = 0;
    // Handed to the BP notification whatever the result is.
    int bpRecvSec = 0;
    int achievementRewardID = 0;
    int friendRewardID = 0;
    // The order matters: an ID's place in the list, counted from 1, becomes its battle number.
    std::optional<std::vector<int>> randomBattlePartyIDList;
    std::optional<std::vector<RewardInfo>> randomRewardInfoList;
    int additionalFeedingRandomNumber = 0;
    float questMonsterExpRate = 0.0f;
    float questBuddyExpRate = 0.0f;
    std::shared_ptr<RaidBossInfo> raidBossInfo;

    FIELDS_BASE(BaseResponse, result, bp, bpRecvSec, achievementRewardID, friendRewardID,
                randomBattlePartyIDList, randomRewardInfoList, additionalFeedingRandomNumber,
                questMonsterExpRate, questBuddyExpRate, raidBossInfo)
};
using StartQuestResponseDelegate = std::function<void(const StartQuestResponse&)>;

struct ResumeQuestResponse : BaseResponse {
    // Numbered apart from the start result: Unselectable is 1 here and 3 there, so the two must
    // not be cast into each other.
    enum class eResult : int { Success = 0, Unselectable = 1 };

    eResult result = eResult::Success;
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
    // This list and the next have the same names and element types as in StartQuestResponse,
    // because one template fills the player's lists from either answer.
    std::optional<std::vector<int>> randomBattlePartyIDList;
    std::optional<std::vector<StartQuestResponse::RewardInfo>> randomRewardInfoList;
    std::shared_ptr<StartQuestResponse::RaidBossInfo> raidBossInfo;

    FIELDS_BASE(BaseResponse, result, supporterInfo, randomBattlePartyIDList, randomRewardInfoList,
                raidBossInfo)
};
using ResumeQuestResponseDelegate = std::function<void(const ResumeQuestResponse&)>;

// Has no result of its own, so its apply step goes straight to the player record.
struct FinishQuestResponse : BaseResponse {
    struct PlayerUpdatedInfo {
        int rank = 0;
        int rankExp = 0;
        int gm = 0;
        int rm = 0;
        int ring = 0;
        int maxPartyCost = 0;
        FIELDS(rank, rankExp, gm, rm, ring, maxPartyCost)
    };
    struct DropManureInfo {
        int itemID = 0;
        int itemNum = 0;
        FIELDS(itemID, itemNum)
    };

    std::shared_ptr<PlayerUpdatedInfo> playerUpdatedInfo;
    std::shared_ptr<PlayerQuestInfo> updatedPlayerQuestInfo;
    RecordList<PlayerItemInfo> updatedPlayerItemInfoList;
    RecordList<PlayerMonsterInfo> updatedPlayerMonsterInfoList;
    std::optional<std::vector<std::vector<DropManureInfo>>> dropManureInfoListList;
    std::shared_ptr<PlayerFarmInfo> addedPlayerFarmInfo;
    bool isSupporterFriendCandidate = false;

    FIELDS_BASE(BaseResponse, playerUpdatedInfo, updatedPlayerQuestInfo, updatedPlayerItemInfoList,
                updatedPlayerMonsterInfoList, dropManureInfoListList, addedPlayerFarmInfo,
                isSupporterFriendCandidate)
};
using FinishQuestResponseDelegate = std::function<void(const FinishQuestResponse&)>;
