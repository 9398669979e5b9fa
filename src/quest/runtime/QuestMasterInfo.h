#pragma once

#include <array>
#include <string>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "frame/GlobalMgr.h"
#include "frame/ObjectInfo.h"
#include "quest/runtime/QuestEnums.h"

// One quest. The order* members are its entry rules; a rule of 0 or less (a category of Max) is
// no rule.
struct QuestMasterInfo {
    int questID = 0;
    // Carried for the server and the backup.
    int enable = 0;
    eQuestType questType = eQuestType::Main;
    int questPlayCost = 0;
    std::string questName;
    // 0 hides the radar button.
    int dispRadar = 0;
    int questScriptID = 0;
    eQuestMotifID questMotifID = eQuestMotifID::Grass;
    int rewardGM = 0;
    int rewardRankExp = 0;
    int rewardRareManureExp = 0;
    int achievementRewardID = 0;
    int pickupID = 0;
    int friendRewardID = 0;
    engine::DateTime beginTime;
    engine::DateTime endTime;
    // The day of the week (0 Sunday) of a DayOfWeek quest, the event id of an Event quest.
    int playConditionParam = 0;
    eMonsterCategory orderMonsterCategory = eMonsterCategory::Wolf;
    int orderMonsterPassiveSkillID = 0;
    int orderPartyCost = 0;
    int orderPartyMemberNum = 0;
    int orderPlayerRankMin = 0;
    int orderPlayerRankMax = 0;
    int orderItemID = 0;
    std::string successRuleText;
    std::string failureRuleText;
    int encounterMoveCount = 0;
    int encounterLimitCount = 0;
    // Highest level a friend's supporter keeps here; -1 no limit.
    int limitlevel = 0;
    int limitlevelNoFriend = 0;

    // Retries by quest type: a main quest cannot be retried.
    static constexpr std::array<bool, 6> RetryEnable{false, true, true, true, true, true};

    bool IsRetryEnable() const {
        const int type = static_cast<int>(questType);
        return type >= 0 && type < static_cast<int>(RetryEnable.size()) && RetryEnable[type];
    }

    // The entry rule the screens name: the first of the rules that the quest sets.
    eQuestOrderType orderType() const {
        if (orderMonsterCategory != eMonsterCategory::Max) return eQuestOrderType::MonsterCategory;
        if (orderMonsterPassiveSkillID > 0) return eQuestOrderType::PassiveSkill;
        if (orderPartyCost > 0) return eQuestOrderType::PartyCost;
        if (orderPartyMemberNum > 0) return eQuestOrderType::PartyMemberNum;
        if (orderPlayerRankMin > 0 || orderPlayerRankMax > 0) return eQuestOrderType::PlayerRank;
        if (orderItemID >= 1) return eQuestOrderType::Item;
        return eQuestOrderType::None;
    }

    FIELDS(questID, enable, questType, questPlayCost, questName, dispRadar, questScriptID, questMotifID,
           rewardGM, rewardRankExp, rewardRareManureExp, achievementRewardID, pickupID, friendRewardID,
           beginTime, endTime, playConditionParam, orderMonsterCategory, orderMonsterPassiveSkillID,
           orderPartyCost, orderPartyMemberNum, orderPlayerRankMin, orderPlayerRankMax, orderItemID,
           successRuleText, failureRuleText, encounterMoveCount, encounterLimitCount, limitlevel,
           limitlevelNoFriend)
};

// The map, event script and speech files of a quest.
struct QuestScriptMasterInfo {
    int questScriptID = 0;
    std::string tmxName;
    std::string esxName;
    std::string etxName;

    FIELDS(questScriptID, tmxName, esxName, etxName)
};

// A row of the achievement or the friend reward table: reward group rewardID, for player ranks
// rankMin..rankMax, drawn with weight rate.
struct QuestRewardMasterInfo {
    int questRewardID = 0;
    int rewardID = 0;
    int rankMin = 0;
    int rankMax = 0;
    int rate = 0;
    eObjectType objectType = eObjectType::Item;
    int objectID = 0;
    int objectNum = 0;

    FIELDS(questRewardID, rewardID, rankMin, rankMax, rate, objectType, objectID, objectNum)
};

// The row layouts of the two reward tables as the master data sends them; both are read into
// QuestRewardMasterInfo, which drops a friend row's userDistanceLevel.
struct QuestAchievementRewardMasterInfo {
    int questRewardID = 0;
    int rewardID = 0;
    int rankMin = 0;
    int rankMax = 0;
    int rate = 0;
    int objectType = 0;
    int objectID = 0;
    int objectNum = 0;

    FIELDS(questRewardID, rewardID, rankMin, rankMax, rate, objectType, objectID, objectNum)
};

struct QuestFriendRewardMasterInfo {
    int questRewardID = 0;
    int rewardID = 0;
    int userDistanceLevel = 0;
    int rankMin = 0;
    int rankMax = 0;
    int rate = 0;
    int objectType = 0;
    int objectID = 0;
    int objectNum = 0;

    FIELDS(questRewardID, rewardID, userDistanceLevel, rankMin, rankMax, rate, objectType, objectID,
           objectNum)
};

// A random reward's condition parameter and the reward chosen for it.
class QuestRandomRewardParam {
public:
    QuestRandomRewardParam(int conditionParam, int rewardID)
        : m_ConditionParam(conditionParam), m_RewardID(rewardID) {}
    int conditionParam() const { return m_ConditionParam; }
    int rewardID() const { return m_RewardID; }

private:
    int m_ConditionParam;
    int m_RewardID;
};

// ClearQuest: quest conditionParam must have been cleared before questID unlocks.
struct QuestUnlockConditionMasterInfo {
    int questUnlockConditionID = 0;
    int questID = 0;
    eQuestUnlockConditionType conditionType = eQuestUnlockConditionType::ClearQuest;
    int conditionParam = 0;

    FIELDS(questUnlockConditionID, questID, conditionType, conditionParam)
};

// A random reward slot of a quest and the most times it can be given.
struct QuestRandomRewardMasterInfo {
    int questRandomRewardID = 0;
    int questID = 0;
    eQuestRandomRewardConditionType conditionType = eQuestRandomRewardConditionType::RandomBattle;
    eQuestRandomRewardCategory category = eQuestRandomRewardCategory::TreasureBox;
    int subCategory = 0;
    int countMax = 0;

    FIELDS(questRandomRewardID, questID, conditionType, category, subCategory, countMax)
};

struct QuestRandomBattleMasterInfo {
    int questRandomBattleID = 0;
    int questID = 0;
    int enemyPartyID = 0;
    int encounterRate = 0;

    FIELDS(questRandomBattleID, questID, enemyPartyID, encounterRate)
};

// A battle bound to the map object named symbolName.
struct QuestSymbolBattleMasterInfo {
    int questSymbolBattleID = 0;
    int questID = 0;
    std::string symbolName;
    int enemyPartyID = 0;

    FIELDS(questSymbolBattleID, questID, symbolName, enemyPartyID)
};

// A battle the event script starts by its tag.
struct QuestEventBattleMasterInfo {
    int questEventBattleID = 0;
    int questID = 0;
    std::string tag;
    int enemyPartyID = 0;

    FIELDS(questEventBattleID, questID, tag, enemyPartyID)
};

// A treasure bound to the map object named symbolName.
struct QuestTreasureMasterInfo {
    int questTreasureID = 0;
    int questID = 0;
    std::string symbolName;

    FIELDS(questTreasureID, questID, symbolName)
};

// The chance (a fraction of 1) that a treasure yields a reward group.
struct QuestTreasureRewardGroupMasterInfo {
    int questTreasureRewardGroupID = 0;
    int questTreasureID = 0;
    int rewardGroupID = 0;
    float dropRate = 0.0f;

    FIELDS(questTreasureRewardGroupID, questTreasureID, rewardGroupID, dropRate)
};

// One reward of a reward group and its chance within the group.
struct QuestTreasureRewardMasterInfo {
    int questTreasureRewardID = 0;
    int rewardGroupID = 0;
    eQuestRandomRewardCategory category = eQuestRandomRewardCategory::TreasureBox;
    int subCategory = 0;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;
    float dropRate = 0.0f;

    FIELDS(questTreasureRewardID, rewardGroupID, category, subCategory, rewardType, rewardID, rewardNum,
           dropRate)
};

// A talk character: the key speech data uses, its shown name and its picture.
struct QuestCharaMasterInfo {
    int charaID = 0;
    std::string key;
    std::string name;
    std::string fileName;

    FIELDS(charaID, key, name, fileName)
};

// Stage model prefixes of a motif: field map, village, town and battle.
struct QuestMotifMasterInfo {
    eQuestMotifID questMotifID = eQuestMotifID::Grass;
    std::string modelNameFM;
    std::string modelNameVM;
    std::string modelNameTM;
    std::string modelNameBM;
    bool isShadowVisible = false;

    FIELDS(questMotifID, modelNameFM, modelNameVM, modelNameTM, modelNameBM, isShadowVisible)
};

// Up to four featured rewards of a quest.
struct QuestPickupRewardMasterInfo {
    int pickupID = 0;
    eObjectType object1Type = eObjectType::Item;
    int object1ID = 0;
    eObjectType object2Type = eObjectType::Item;
    int object2ID = 0;
    eObjectType object3Type = eObjectType::Item;
    int object3ID = 0;
    eObjectType object4Type = eObjectType::Item;
    int object4ID = 0;

    FIELDS(pickupID, object1Type, object1ID, object2Type, object2ID, object3Type, object3ID, object4Type,
           object4ID)
};

// A picture the event script opens by id.
struct QuestEventPictureMasterInfo {
    int ID = 0;
    std::string FileName;

    FIELDS(ID, FileName)
};
