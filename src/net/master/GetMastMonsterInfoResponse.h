#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "data/MonsterDataManager.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"

// The reply of "Game/Version/GetMastMonsterInfo.php": the Monster master set. An absent member
// stays none.
struct GetMastMonsterInfoResponse : BaseResponse {
    MasterList<ActiveSkillEffectMasterInfo> activeSkillEffectMasterInfoList;
    MasterList<ActiveSkillGrowthMasterInfo> activeSkillGrowthMasterInfoList;
    MasterList<ActiveSkillMasterInfo> activeSkillMasterInfoList;
    MasterList<MonsterBuffMasterInfo> monsterBuffMasterInfoList;
    MasterList<MonsterCategoryPreferenceMasterInfo> monsterCategoryPreferenceMasterInfoList;
    MasterList<MonsterCompositionResultMasterInfo> monsterCompositionResultMasterInfoList;
    MasterList<MonsterDescriptionViewMasterInfo> monsterDescriptionViewMasterInfoList;
    MasterList<MonsterEvolutionMasterInfo> monsterEvolutionMasterInfoList;
    MasterList<MonsterEvolutionMaterialMasterInfo> monsterEvolutionMaterialMasterInfoList;
    MasterList<MonsterDescriptionViewMasterInfo> monsterEvolutionViewMasterInfoList;
    MasterList<MonsterFeedPreferenceMasterInfo> monsterFeedPreferenceMasterInfoList;
    MasterList<MonsterMasterInfo> monsterMasterInfoList;
    MasterList<MonsterModelMasterInfo> monsterModelMasterInfoList;
    MasterList<MonsterMotionSoundMasterInfo> monsterMotionSoundMasterInfoList;
    MasterList<MonsterMoveCostMasterInfo> monsterMoveCostMasterInfoList;
    MasterList<MonsterMoveDamageMasterInfo> monsterMoveDamageMasterInfoList;
    MasterList<MonsterPersonalityMasterInfo> monsterPersonalityMasterInfoList;
    MasterList<MonsterRarityMasterInfo> monsterRarityMasterInfoList;
    MasterList<MonsterRarityLevelUpExpMasterInfo> monsterRarityLevelUpExpMasterInfoList;
    MasterList<MonsterRarityCostDownBuddyExpMasterInfo> monsterRarityCostDownBuddyExpMasterInfoList;
    MasterList<PassiveSkillEffectMasterInfo> passiveSkillEffectMasterInfoList;
    MasterList<PassiveSkillGrowthMasterInfo> passiveSkillGrowthMasterInfoList;
    MasterList<PassiveSkillMasterInfo> passiveSkillMasterInfoList;

    FIELDS_BASE(BaseResponse, activeSkillEffectMasterInfoList, activeSkillGrowthMasterInfoList,
                activeSkillMasterInfoList, monsterBuffMasterInfoList, monsterCategoryPreferenceMasterInfoList,
                monsterCompositionResultMasterInfoList, monsterDescriptionViewMasterInfoList,
                monsterEvolutionMasterInfoList, monsterEvolutionMaterialMasterInfoList,
                monsterEvolutionViewMasterInfoList, monsterFeedPreferenceMasterInfoList,
                monsterMasterInfoList, monsterModelMasterInfoList, monsterMotionSoundMasterInfoList,
                monsterMoveCostMasterInfoList, monsterMoveDamageMasterInfoList,
                monsterPersonalityMasterInfoList, monsterRarityMasterInfoList,
                monsterRarityLevelUpExpMasterInfoList, monsterRarityCostDownBuddyExpMasterInfoList,
                passiveSkillEffectMasterInfoList, passiveSkillGrowthMasterInfoList,
                passiveSkillMasterInfoList)
};

// Hands every list of the reply to MonsterDataManager, in member order, each as the very list
// object of the reply. An absent member is logged as the warning "<key> is null." and reaches its
// setter as none. The reply's Error is not looked at.
void ApplyMastMonsterInfo(const GetMastMonsterInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastMonsterInfo(std::string_view json);
