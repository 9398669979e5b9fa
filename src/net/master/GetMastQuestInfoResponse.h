#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "quest/runtime/QuestMasterInfo.h"

// Reply of "Game/Version/GetMastQuestInfo.php": the quest masters.
struct GetMastQuestInfoResponse : BaseResponse {
    MasterList<QuestRewardMasterInfo> questAchievementRewardMasterInfoList;
    MasterList<QuestCharaMasterInfo> questCharaMasterInfoList;
    MasterList<QuestEventBattleMasterInfo> questEventBattleMasterInfoList;
    MasterList<QuestRewardMasterInfo> questFriendRewardMasterInfoList;
    MasterList<QuestMasterInfo> questMasterInfoList;
    MasterList<QuestScriptMasterInfo> questScriptMasterInfoList;
    MasterList<QuestMotifMasterInfo> questMotifMasterInfoList;
    MasterList<QuestRandomBattleMasterInfo> questRandomBattleMasterInfoList;
    MasterList<QuestRandomRewardMasterInfo> questRandomRewardMasterInfoList;
    MasterList<QuestSymbolBattleMasterInfo> questSymbolBattleMasterInfoList;
    MasterList<QuestTreasureMasterInfo> questTreasureMasterInfoList;
    MasterList<QuestTreasureRewardGroupMasterInfo> questTreasureRewardGroupMasterInfoList;
    MasterList<QuestTreasureRewardMasterInfo> questTreasureRewardMasterInfoList;
    MasterList<QuestUnlockConditionMasterInfo> questUnlockConditionMasterInfoList;
    MasterList<QuestPickupRewardMasterInfo> questPickupRewardMasterInfoList;
    MasterList<QuestEventPictureMasterInfo> questEventPictureMasterInfoList;

    FIELDS_BASE(BaseResponse, questAchievementRewardMasterInfoList, questCharaMasterInfoList,
                questEventBattleMasterInfoList, questFriendRewardMasterInfoList, questMasterInfoList,
                questScriptMasterInfoList, questMotifMasterInfoList, questRandomBattleMasterInfoList,
                questRandomRewardMasterInfoList, questSymbolBattleMasterInfoList, questTreasureMasterInfoList,
                questTreasureRewardGroupMasterInfoList, questTreasureRewardMasterInfoList,
                questUnlockConditionMasterInfoList, questPickupRewardMasterInfoList,
                questEventPictureMasterInfoList)
};

// Hands every member to QuestDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastQuestInfo(const GetMastQuestInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastQuestInfo(std::string_view json);
