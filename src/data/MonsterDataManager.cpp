/*
 * Keeps the monster and skill master lists and answers keyed lookups on them. A setter stores the
 * list it receives and then builds the indexes over it; a lookup hands the same list and a key to
 * the matching index. Two lists, composition results and evolutions, are stored without one. Until
 * a list is set, or when it is set to none, single lookups give none and list lookups an empty
 * vector, so callers must check. Records are shared with the stored list, while the vectors
 * returned are new.
 */
#include "data/MonsterDataManager.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "frame/ServiceRegistry.h"

#include <utility>

// The registry holds the manager; callers get its address and must not delete it.
MonsterDataManager* MonsterDataManager::Instance() {
    return &ServiceRegistry::Get<MonsterDataManager>();
}

// --- Setters ---

void MonsterDataManager::SetMonsterMasterInfoList(MasterList<MonsterMasterInfo> list) {
    // The list goes into the member first and the index is built from the member, because the
    // parameter is empty after the move. The other setters depend on the same order.
    monsterMasterInfoList = std::move(list);
    // For records with ids 7, 3, 7 the index holds id 3 at position 1, then id 7 at positions 0
    // and 2. First finds position 0 for id 7 and none for id 5. List and index are both in place
    // before the player record is matched again below, so lookups made then see the new records.
    m_MonsterByID.Build(monsterMasterInfoList);
    // A player record read before these masters matched its monsters to none (they would drop
    // out of the parties): it is matched again now that they are here.
    if (PlayerDataManager* players = ServiceRegistry::Find<PlayerDataManager>())
        if (const std::shared_ptr<PlayerInfo> player = players->GetPlayerInfo()) player->ResetMasterInfo();
}

void MonsterDataManager::SetActiveSkillMasterInfoList(MasterList<ActiveSkillMasterInfo> list) {
    // None is accepted here: Build then leaves the index empty and lookups answer none, not
    // records of the earlier list.
    activeSkillMasterInfoList = std::move(list);
    m_ActiveSkillByID.Build(activeSkillMasterInfoList);
}

void MonsterDataManager::SetActiveSkillEffectMasterInfoList(MasterList<ActiveSkillEffectMasterInfo> list) {
    activeSkillEffectMasterInfoList = std::move(list);
    // One list, two indexes: by the effect's own id for a single effect, and by skill for the
    // effects belonging to it. Both must be rebuilt whenever the list changes; one left out would
    // at best fall back to scanning.
    m_ActiveSkillEffectByID.Build(activeSkillEffectMasterInfoList);
    m_ActiveSkillEffectBySkill.Build(activeSkillEffectMasterInfoList);
}

void MonsterDataManager::SetActiveSkillGrowthMasterInfoList(MasterList<ActiveSkillGrowthMasterInfo> list) {
    activeSkillGrowthMasterInfoList = std::move(list);
    // Several growth rows may share a type, so this index is read with All, not First.
    m_ActiveSkillGrowthByType.Build(activeSkillGrowthMasterInfoList);
}

void MonsterDataManager::SetPassiveSkillMasterInfoList(MasterList<PassiveSkillMasterInfo> list) {
    passiveSkillMasterInfoList = std::move(list);
    m_PassiveSkillByID.Build(passiveSkillMasterInfoList);
}

void MonsterDataManager::SetPassiveSkillEffectMasterInfoList(MasterList<PassiveSkillEffectMasterInfo> list) {
    passiveSkillEffectMasterInfoList = std::move(list);
    m_PassiveSkillEffectBySkill.Build(passiveSkillEffectMasterInfoList);
}

void MonsterDataManager::SetPassiveSkillGrowthMasterInfoList(MasterList<PassiveSkillGrowthMasterInfo> list) {
    passiveSkillGrowthMasterInfoList = std::move(list);
    // The first index serves the lookup by situation alone, the second the overload that also
    // takes an effect type. A row appears in both.
    m_PassiveSkillGrowthBySituation.Build(passiveSkillGrowthMasterInfoList);
    m_PassiveSkillGrowthBySituationEffect.Build(passiveSkillGrowthMasterInfoList);
}

void MonsterDataManager::SetMonsterRarityMasterInfoList(MasterList<MonsterRarityMasterInfo> list) {
    monsterRarityMasterInfoList = std::move(list);
    // Must use the same key layout as RarityKey in the lookup, or no row would be found.
    m_RarityByKey.Build(monsterRarityMasterInfoList);
}

void MonsterDataManager::SetMonsterRarityLevelUpExpMasterInfoList(
    MasterList<MonsterRarityLevelUpExpMasterInfo> list) {
    monsterRarityLevelUpExpMasterInfoList = std::move(list);
    // An index notices only a list whose storage address or size has changed. Changing the keys of
    // stored records in place goes unseen until the list is set again.
    m_LevelUpExpByKey.Build(monsterRarityLevelUpExpMasterInfoList);
}

void MonsterDataManager::SetMonsterRarityCostDownBuddyExpMasterInfoList(
    MasterList<MonsterRarityCostDownBuddyExpMasterInfo> list) {
    monsterRarityCostDownBuddyExpMasterInfoList = std::move(list);
    m_CostDownBuddyExpByKey.Build(monsterRarityCostDownBuddyExpMasterInfoList);
}

void MonsterDataManager::SetMonsterPersonalityMasterInfoList(MasterList<MonsterPersonalityMasterInfo> list) {
    monsterPersonalityMasterInfoList = std::move(list);
    m_PersonalityByID.Build(monsterPersonalityMasterInfoList);
}

void MonsterDataManager::SetMonsterFeedPreferenceMasterInfoList(
    MasterList<MonsterFeedPreferenceMasterInfo> list) {
    monsterFeedPreferenceMasterInfoList = std::move(list);
    m_FeedPreferenceByKey.Build(monsterFeedPreferenceMasterInfoList);
}

void MonsterDataManager::SetMonsterCategoryPreferenceMasterInfoList(
    MasterList<MonsterCategoryPreferenceMasterInfo> list) {
    monsterCategoryPreferenceMasterInfoList = std::move(list);
    // By monster category alone for a list of rows, and by monster and feed category together for
    // a single row.
    m_CategoryPreferenceByCategory.Build(monsterCategoryPreferenceMasterInfoList);
    m_CategoryPreferenceByKey.Build(monsterCategoryPreferenceMasterInfoList);
}

void MonsterDataManager::SetMonsterCompositionResultMasterInfoList(
    MasterList<MonsterCompositionResultMasterInfo> list) {
    // No index is built, as no keyed lookup below reads this list.
    monsterCompositionResultMasterInfoList = std::move(list);
}

void MonsterDataManager::SetMonsterMoveCostMasterInfoList(MasterList<MonsterMoveCostMasterInfo> list) {
    monsterMoveCostMasterInfoList = std::move(list);
    m_MoveCostByID.Build(monsterMoveCostMasterInfoList);
}

void MonsterDataManager::SetMonsterMoveDamageMasterInfoList(MasterList<MonsterMoveDamageMasterInfo> list) {
    monsterMoveDamageMasterInfoList = std::move(list);
    m_MoveDamageByID.Build(monsterMoveDamageMasterInfoList);
}

void MonsterDataManager::SetMonsterEvolutionMasterInfoList(MasterList<MonsterEvolutionMasterInfo> list) {
    // Stored without an index too; the evolution lookups below read the materials and views, not
    // this list.
    monsterEvolutionMasterInfoList = std::move(list);
}

void MonsterDataManager::SetMonsterEvolutionMaterialMasterInfoList(
    MasterList<MonsterEvolutionMaterialMasterInfo> list) {
    monsterEvolutionMaterialMasterInfoList = std::move(list);
    // By the material row's own id, and by the evolution that needs it, under which several
    // materials can stand.
    m_EvolutionMaterialByID.Build(monsterEvolutionMaterialMasterInfoList);
    m_EvolutionMaterialByEvolution.Build(monsterEvolutionMaterialMasterInfoList);
}

void MonsterDataManager::SetMonsterDescriptionViewMasterInfoList(
    MasterList<MonsterDescriptionViewMasterInfo> list) {
    monsterDescriptionViewMasterInfoList = std::move(list);
    // The same records are found by view id or by model category and generation, matching the two
    // overloads of the lookup.
    m_DescriptionViewByID.Build(monsterDescriptionViewMasterInfoList);
    m_DescriptionViewByModel.Build(monsterDescriptionViewMasterInfoList);
}

void MonsterDataManager::SetMonsterEvolutionViewMasterInfoList(
    MasterList<MonsterDescriptionViewMasterInfo> list) {
    // Uses the same record type as the description views but is a separate list with its own
    // index. Setting one does not touch the other, and this one can be looked up by model only.
    monsterEvolutionViewMasterInfoList = std::move(list);
    m_EvolutionViewByModel.Build(monsterEvolutionViewMasterInfoList);
}

void MonsterDataManager::SetMonsterModelMasterInfoList(MasterList<MonsterModelMasterInfo> list) {
    monsterModelMasterInfoList = std::move(list);
    m_ModelByModel.Build(monsterModelMasterInfoList);
}

void MonsterDataManager::SetMonsterMotionSoundMasterInfoList(MasterList<MonsterMotionSoundMasterInfo> list) {
    monsterMotionSoundMasterInfoList = std::move(list);
    m_MotionSoundByKey.Build(monsterMotionSoundMasterInfoList);
}

void MonsterDataManager::SetMonsterBuffMasterInfoList(MasterList<MonsterBuffMasterInfo> list) {
    monsterBuffMasterInfoList = std::move(list);
    m_BuffByType.Build(monsterBuffMasterInfoList);
}

// --- Lookups ---

MasterRef<MonsterMasterInfo> MonsterDataManager::GetMonsterMasterInfo(int monsterID) const {
    // Hands out the stored record itself, const and shared, so it stays valid for its holder even
    // after a new list replaces this one.
    return m_MonsterByID.First(monsterMasterInfoList, monsterID);
}

MasterRef<ActiveSkillMasterInfo> MonsterDataManager::GetActiveSkillMasterInfo(int activeSkillID) const {
    return m_ActiveSkillByID.First(activeSkillMasterInfoList, activeSkillID);
}

MasterRef<ActiveSkillEffectMasterInfo> MonsterDataManager::GetActiveSkillEffectMasterInfo(
    int activeSkillEffectID) const {
    return m_ActiveSkillEffectByID.First(activeSkillEffectMasterInfoList, activeSkillEffectID);
}

std::vector<MasterRef<ActiveSkillEffectMasterInfo>> MonsterDataManager::GetActiveSkillEffectMasterInfoList(
    int activeSkillID) const {
    // Effects come in list order, and a skill without any gives an empty vector, never a null one.
    return m_ActiveSkillEffectBySkill.All(activeSkillEffectMasterInfoList, activeSkillID);
}

std::vector<MasterRef<ActiveSkillGrowthMasterInfo>> MonsterDataManager::GetActiveSkillGrowthMasterInfoList(
    eActiveSkillGrowthType growthType) const {
    return m_ActiveSkillGrowthByType.All(activeSkillGrowthMasterInfoList, growthType);
}

MasterRef<PassiveSkillMasterInfo> MonsterDataManager::GetPassiveSkillMasterInfo(int passiveSkillID) const {
    return m_PassiveSkillByID.First(passiveSkillMasterInfoList, passiveSkillID);
}

std::vector<MasterRef<PassiveSkillEffectMasterInfo>> MonsterDataManager::GetPassiveSkillEffectMasterInfoList(
    int passiveSkillID) const {
    return m_PassiveSkillEffectBySkill.All(passiveSkillEffectMasterInfoList, passiveSkillID);
}

std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> MonsterDataManager::GetPassiveSkillGrowthMasterInfoList(
    ePassiveSkillSituationType situationType) const {
    return m_PassiveSkillGrowthBySituation.All(passiveSkillGrowthMasterInfoList, situationType);
}

std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> MonsterDataManager::GetPassiveSkillGrowthMasterInfoList(
    ePassiveSkillSituationType situationType, int effectType) const {
    // Both parts must match. With rows (1, 4), (1, 5) and (2, 4), asking for situation 1 and
    // effect type 4 gives the first row only, while the overload above gives two rows for
    // situation 1.
    return m_PassiveSkillGrowthBySituationEffect.All(passiveSkillGrowthMasterInfoList,
                                                     std::tuple(situationType, effectType));
}

MasterRef<MonsterRarityMasterInfo> MonsterDataManager::GetMonsterRarityMasterInfo(eMonsterRarity rarity,
                                                                                  int subRarity) const {
    // Rarity and sub-rarity identify a row together; a sub-rarity without a row gives none, not
    // the row of the plain rarity.
    return m_RarityByKey.First(monsterRarityMasterInfoList, RarityKey(rarity, subRarity));
}

MasterRef<MonsterRarityLevelUpExpMasterInfo> MonsterDataManager::GetMonsterRarityLevelUpExpMasterInfo(
    eMonsterRarity rarity, int subRarity, int level) const {
    // The level must match exactly; there is no nearest row. If the table ends at level 50, asking
    // for 51 gives none, which a caller can meet at the top level.
    return m_LevelUpExpByKey.First(monsterRarityLevelUpExpMasterInfoList,
                                   RarityStepKey(rarity, subRarity, level));
}

MasterRef<MonsterRarityCostDownBuddyExpMasterInfo>
MonsterDataManager::GetMonsterRarityCostDownBuddyExpMasterInfo(eMonsterRarity rarity, int subRarity,
                                                               int costDownCount) const {
    // Built with the same key helper as the level lookup, but the third part counts cost
    // reductions here. Both are int, so passing a level by mistake compiles and finds a different
    // row or none.
    return m_CostDownBuddyExpByKey.First(monsterRarityCostDownBuddyExpMasterInfoList,
                                         RarityStepKey(rarity, subRarity, costDownCount));
}

MasterRef<MonsterPersonalityMasterInfo> MonsterDataManager::GetMonsterPersonalityMasterInfo(
    int personalityID) const {
    return m_PersonalityByID.First(monsterPersonalityMasterInfoList, personalityID);
}

MasterRef<MonsterFeedPreferenceMasterInfo> MonsterDataManager::GetMonsterFeedPreferenceMasterInfo(
    eMonsterFeedPreference preference, eBuddyExpFeedQuality quality) const {
    // The tuple's order has to be that of the index key: preference first, then quality.
    return m_FeedPreferenceByKey.First(monsterFeedPreferenceMasterInfoList, std::tuple(preference, quality));
}

std::vector<MasterRef<MonsterCategoryPreferenceMasterInfo>>
MonsterDataManager::GetMonsterCategoryPreferenceMasterInfoList(eMonsterCategory monsterCategory) const {
    // Gives the rows of one monster category, one for each feed category the table lists; use the
    // next lookup when the feed category is known.
    return m_CategoryPreferenceByCategory.All(monsterCategoryPreferenceMasterInfoList, monsterCategory);
}

MasterRef<MonsterCategoryPreferenceMasterInfo> MonsterDataManager::GetMonsterCategoryPreferenceMasterInfo(
    eMonsterCategory monsterCategory, eFeedCategory feedCategory) const {
    // None means that the table has no row for this pair, so the caller has to decide what a
    // missing preference means.
    return m_CategoryPreferenceByKey.First(monsterCategoryPreferenceMasterInfoList,
                                           std::tuple(monsterCategory, feedCategory));
}

MasterRef<MonsterMoveCostMasterInfo> MonsterDataManager::GetMonsterMoveCostMasterInfo(int moveCostID) const {
    return m_MoveCostByID.First(monsterMoveCostMasterInfoList, moveCostID);
}

MasterRef<MonsterMoveDamageMasterInfo> MonsterDataManager::GetMonsterMoveDamageMasterInfo(
    int moveCostID) const {
    // Takes a move cost id like the lookup above but searches the damage list. The two lists are
    // set separately, so a cost row does not guarantee a damage row.
    return m_MoveDamageByID.First(monsterMoveDamageMasterInfoList, moveCostID);
}

MasterRef<MonsterEvolutionMaterialMasterInfo> MonsterDataManager::GetMonsterEvolutionMaterialMasterInfo(
    int monsterEvolutionMaterialID) const {
    return m_EvolutionMaterialByID.First(monsterEvolutionMaterialMasterInfoList, monsterEvolutionMaterialID);
}

std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>
MonsterDataManager::GetMonsterEvolutionMaterialMasterInfoList(int monsterEvolutionID) const {
    // Takes the id of the evolution, not of a material. Both are plain int, so mixing this up with
    // the single lookup above compiles but asks another index.
    return m_EvolutionMaterialByEvolution.All(monsterEvolutionMaterialMasterInfoList, monsterEvolutionID);
}

MasterRef<MonsterDescriptionViewMasterInfo> MonsterDataManager::GetMonsterDescriptionViewMasterInfo(
    int monsterDescriptionViewID) const {
    return m_DescriptionViewByID.First(monsterDescriptionViewMasterInfoList, monsterDescriptionViewID);
}

MasterRef<MonsterDescriptionViewMasterInfo> MonsterDataManager::GetMonsterDescriptionViewMasterInfo(
    eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const {
    // Model category and generation form one key. If two views share it, the one earlier in the
    // list is returned.
    return m_DescriptionViewByModel.First(monsterDescriptionViewMasterInfoList,
                                          ModelKey(monsterModelCategory, monsterGeneration));
}

MasterRef<MonsterDescriptionViewMasterInfo> MonsterDataManager::GetMonsterEvolutionViewMasterInfo(
    eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const {
    // Searches the evolution views only. A model missing there gives none, even if the description
    // views have it, so any fallback is up to the caller.
    return m_EvolutionViewByModel.First(monsterEvolutionViewMasterInfoList,
                                        ModelKey(monsterModelCategory, monsterGeneration));
}

MasterRef<MonsterModelMasterInfo> MonsterDataManager::GetMonsterModelMasterInfo(
    eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const {
    return m_ModelByModel.First(monsterModelMasterInfoList,
                                ModelKey(monsterModelCategory, monsterGeneration));
}

MasterRef<MonsterMotionSoundMasterInfo> MonsterDataManager::GetMonsterMotionSoundMasterInfo(
    eMonsterCategory monsterCategory, eMonsterModelCategory monsterModelCategory,
    eMonsterModelGeneration monsterGeneration, int monsterMotionState, int monsterMotionSubState) const {
    // The five parts must match together; there is no fallback to a row with another sub-state.
    // State and sub-state are both int, so swapping them compiles and silently asks for a
    // different sound.
    return m_MotionSoundByKey.First(monsterMotionSoundMasterInfoList,
                                    MotionSoundKey(monsterCategory, monsterModelCategory, monsterGeneration,
                                                   monsterMotionState, monsterMotionSubState));
}

MasterRef<MonsterBuffMasterInfo> MonsterDataManager::GetMonsterBuffMasterInfo(eBuffType buffType) const {
    // Test the result before reading buffCategory: a buff kind without a row gives none, not a
    // record with the default category.
    return m_BuffByType.First(monsterBuffMasterInfoList, buffType);
}
