/*
 * Loads the monster master set: reply text is mapped to one record, whose 23 lists are then handed
 * to MonsterDataManager. A file-local template does the handing. It gets the log key, the list,
 * the manager and a pointer to the setter, so the check for an absent list is written once for all
 * element types. A missing list is no failure; only text that does not map stops the load, and it
 * does so before the first setter runs.
 */
#include "net/master/GetMastMonsterInfoResponse.h"

#include <string>

#include "frame/Debug.h"
#include "frame/JsonWrapper.h"

namespace {

// Warns about an absent member, then hands the list on either way.
template <class T, class Setter>
void Hand(const char* key, const MasterList<T>& list, MonsterDataManager* manager, Setter setter) {
    // The warning does not return, so the setter on the next line still runs and gets the absent
    // list. The std::string is needed because two character pointers cannot be joined with +. For
    // the key "monsterMasterInfoList" the log reads "monsterMasterInfoList is null."
    if (!list) Debug::LogWarning(std::string(key) + " is null.");
    (manager->*setter)(list);
}

}  // namespace

void ApplyMastMonsterInfo(const GetMastMonsterInfoResponse& r) {
    // Fetched once and passed along to the calls below, so the lists all go to the same instance.
    MonsterDataManager* m = MonsterDataManager::Instance();
    // T is deduced from the list and Setter from the member pointer, so a setter that cannot take
    // this list type fails to compile. The key is plain text and is not checked against either.
    Hand("activeSkillEffectMasterInfoList", r.activeSkillEffectMasterInfoList, m,
         &MonsterDataManager::SetActiveSkillEffectMasterInfoList);
    Hand("activeSkillGrowthMasterInfoList", r.activeSkillGrowthMasterInfoList, m,
         &MonsterDataManager::SetActiveSkillGrowthMasterInfoList);
    Hand("activeSkillMasterInfoList", r.activeSkillMasterInfoList, m,
         &MonsterDataManager::SetActiveSkillMasterInfoList);
    Hand("monsterBuffMasterInfoList", r.monsterBuffMasterInfoList, m,
         &MonsterDataManager::SetMonsterBuffMasterInfoList);
    Hand("monsterCategoryPreferenceMasterInfoList", r.monsterCategoryPreferenceMasterInfoList, m,
         &MonsterDataManager::SetMonsterCategoryPreferenceMasterInfoList);
    Hand("monsterCompositionResultMasterInfoList", r.monsterCompositionResultMasterInfoList, m,
         &MonsterDataManager::SetMonsterCompositionResultMasterInfoList);
    Hand("monsterDescriptionViewMasterInfoList", r.monsterDescriptionViewMasterInfoList, m,
         &MonsterDataManager::SetMonsterDescriptionViewMasterInfoList);
    Hand("monsterEvolutionMasterInfoList", r.monsterEvolutionMasterInfoList, m,
         &MonsterDataManager::SetMonsterEvolutionMasterInfoList);
    Hand("monsterEvolutionMaterialMasterInfoList", r.monsterEvolutionMaterialMasterInfoList, m,
         &MonsterDataManager::SetMonsterEvolutionMaterialMasterInfoList);
    // Has the same element type as the description view list above, so the list type cannot tell
    // the two apart; key, member and setter have to be matched by name.
    Hand("monsterEvolutionViewMasterInfoList", r.monsterEvolutionViewMasterInfoList, m,
         &MonsterDataManager::SetMonsterEvolutionViewMasterInfoList);
    Hand("monsterFeedPreferenceMasterInfoList", r.monsterFeedPreferenceMasterInfoList, m,
         &MonsterDataManager::SetMonsterFeedPreferenceMasterInfoList);
    Hand("monsterMasterInfoList", r.monsterMasterInfoList, m, &MonsterDataManager::SetMonsterMasterInfoList);
    Hand("monsterModelMasterInfoList", r.monsterModelMasterInfoList, m,
         &MonsterDataManager::SetMonsterModelMasterInfoList);
    Hand("monsterMotionSoundMasterInfoList", r.monsterMotionSoundMasterInfoList, m,
         &MonsterDataManager::SetMonsterMotionSoundMasterInfoList);
    Hand("monsterMoveCostMasterInfoList", r.monsterMoveCostMasterInfoList, m,
         &MonsterDataManager::SetMonsterMoveCostMasterInfoList);
    Hand("monsterMoveDamageMasterInfoList", r.monsterMoveDamageMasterInfoList, m,
         &MonsterDataManager::SetMonsterMoveDamageMasterInfoList);
    Hand("monsterPersonalityMasterInfoList", r.monsterPersonalityMasterInfoList, m,
         &MonsterDataManager::SetMonsterPersonalityMasterInfoList);
    Hand("monsterRarityMasterInfoList", r.monsterRarityMasterInfoList, m,
         &MonsterDataManager::SetMonsterRarityMasterInfoList);
    Hand("monsterRarityLevelUpExpMasterInfoList", r.monsterRarityLevelUpExpMasterInfoList, m,
         &MonsterDataManager::SetMonsterRarityLevelUpExpMasterInfoList);
    Hand("monsterRarityCostDownBuddyExpMasterInfoList", r.monsterRarityCostDownBuddyExpMasterInfoList, m,
         &MonsterDataManager::SetMonsterRarityCostDownBuddyExpMasterInfoList);
    Hand("passiveSkillEffectMasterInfoList", r.passiveSkillEffectMasterInfoList, m,
         &MonsterDataManager::SetPassiveSkillEffectMasterInfoList);
    Hand("passiveSkillGrowthMasterInfoList", r.passiveSkillGrowthMasterInfoList, m,
         &MonsterDataManager::SetPassiveSkillGrowthMasterInfoList);
    Hand("passiveSkillMasterInfoList", r.passiveSkillMasterInfoList, m,
         &MonsterDataManager::SetPassiveSkillMasterInfoList);
}

bool SetMastMonsterInfo(std::string_view json) {
    engine::Result<GetMastMonsterInfoResponse> response =
        JsonWrapper::ToObject<GetMastMonsterInfoResponse>(json);
    // An error result holds no record, so this test has to precede the dereference.
    if (!response) {
        Debug::LogWarning("GetMastMonsterInfo: " + response.Error());
        return false;
    }
    ApplyMastMonsterInfo(*response);
    return true;
}
