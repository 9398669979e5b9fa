/*
 * Holds the monster, skill, rarity, personality, evolution, view, motion sound and buff records
 * behind one shared object and answers keyed lookups over them. Data comes in as a whole list
 * through a setter and goes out either as that same list or through a lookup by key. A key is
 * built from the record's own fields by the lambda given to its index, so lambda, key type and
 * lookup arguments have to agree in order. Several lists carry two indexes, which have to be
 * rebuilt together. Lists must be set before the code that looks records up in them runs.
 */
#pragma once

#include <tuple>
#include <vector>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MasterIndex.h"
#include "data/MasterList.h"
#include "data/MonsterBuffMasterInfo.h"
#include "data/MonsterCompositionResultMasterInfo.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterMasterInfo.h"
#include "data/MonsterModelMasterInfo.h"
#include "data/MonsterMoveMasterInfo.h"
#include "data/MonsterPersonalityMasterInfo.h"
#include "data/MonsterPreferenceMasterInfo.h"
#include "data/MonsterRarityMasterInfo.h"
#include "data/PassiveSkillMasterInfo.h"

// The process-wide store of the Monster master set: one list per record kind, each the very list
// object its setter was given (none until set), in the server's order.
//
// Lookups answer as a scan of the list in order would: a single lookup gives the first record whose
// fields equal the arguments, or none; a list lookup gives a new list of every such record in list
// order. A list that was never set, or set to none, answers as an empty list. The setters index
// their list by the lookup keys, so lookups do not scan.
//
// Records handed out are the stored ones, shared with every holder; nobody changes them.
class MonsterDataManager {
public:
    // Created with every list absent on first use; never destroyed.
    static MonsterDataManager* Instance();

    // Setters and lookups have to meet on the same object. A copy would hold its own list handles
    // and indexes, so a list set later on the original would not reach it.
    MonsterDataManager(const MonsterDataManager&) = delete;
    MonsterDataManager& operator=(const MonsterDataManager&) = delete;

    // --- Setters: each keeps the given list object itself. ---
    void SetMonsterMasterInfoList(MasterList<MonsterMasterInfo> list);
    void SetActiveSkillMasterInfoList(MasterList<ActiveSkillMasterInfo> list);
    // Two indexes hang on this list, one by effect ID and one by the owning skill's ID. If only
    // one were rebuilt, the single lookup and the per-skill lookup would answer from different
    // data.
    void SetActiveSkillEffectMasterInfoList(MasterList<ActiveSkillEffectMasterInfo> list);
    void SetActiveSkillGrowthMasterInfoList(MasterList<ActiveSkillGrowthMasterInfo> list);
    void SetPassiveSkillMasterInfoList(MasterList<PassiveSkillMasterInfo> list);
    void SetPassiveSkillEffectMasterInfoList(MasterList<PassiveSkillEffectMasterInfo> list);
    // Feeds both the index by situation and the index by situation and effect type, so both
    // overloads of the growth lookup depend on this one call.
    void SetPassiveSkillGrowthMasterInfoList(MasterList<PassiveSkillGrowthMasterInfo> list);
    void SetMonsterRarityMasterInfoList(MasterList<MonsterRarityMasterInfo> list);
    void SetMonsterRarityLevelUpExpMasterInfoList(MasterList<MonsterRarityLevelUpExpMasterInfo> list);
    void SetMonsterRarityCostDownBuddyExpMasterInfoList(
        MasterList<MonsterRarityCostDownBuddyExpMasterInfo> list);
    void SetMonsterPersonalityMasterInfoList(MasterList<MonsterPersonalityMasterInfo> list);
    void SetMonsterFeedPreferenceMasterInfoList(MasterList<MonsterFeedPreferenceMasterInfo> list);
    // Feeds the index by monster category and the one by the pair of monster and feed category.
    void SetMonsterCategoryPreferenceMasterInfoList(MasterList<MonsterCategoryPreferenceMasterInfo> list);
    // No index or keyed lookup exists for this list; readers get it whole from its list getter and
    // search it themselves.
    void SetMonsterCompositionResultMasterInfoList(MasterList<MonsterCompositionResultMasterInfo> list);
    void SetMonsterMoveCostMasterInfoList(MasterList<MonsterMoveCostMasterInfo> list);
    void SetMonsterMoveDamageMasterInfoList(MasterList<MonsterMoveDamageMasterInfo> list);
    void SetMonsterEvolutionMasterInfoList(MasterList<MonsterEvolutionMasterInfo> list);
    // Feeds two indexes: by the material row's own ID and by the evolution path it belongs to.
    void SetMonsterEvolutionMaterialMasterInfoList(MasterList<MonsterEvolutionMaterialMasterInfo> list);
    void SetMonsterDescriptionViewMasterInfoList(MasterList<MonsterDescriptionViewMasterInfo> list);
    // Takes the same record type as the description view setter, so handing either one the other's
    // list compiles without complaint. The two lists are kept apart, each with its own index.
    void SetMonsterEvolutionViewMasterInfoList(MasterList<MonsterDescriptionViewMasterInfo> list);
    void SetMonsterModelMasterInfoList(MasterList<MonsterModelMasterInfo> list);
    void SetMonsterMotionSoundMasterInfoList(MasterList<MonsterMotionSoundMasterInfo> list);
    void SetMonsterBuffMasterInfoList(MasterList<MonsterBuffMasterInfo> list);

    // --- List getters: the stored list itself (none until set). ---
    MasterList<MonsterMasterInfo> GetMonsterMasterInfoList() const { return monsterMasterInfoList; }
    MasterList<ActiveSkillMasterInfo> GetActiveSkillMasterInfoList() const {
        return activeSkillMasterInfoList;
    }
    // Shares its name with the overload that takes a skill ID, but hands out the stored list
    // rather than a new vector. Before the setter has run this gives none, so check it before
    // walking it; the overload gives an empty vector in that case.
    MasterList<ActiveSkillEffectMasterInfo> GetActiveSkillEffectMasterInfoList() const {
        return activeSkillEffectMasterInfoList;
    }
    MasterList<ActiveSkillGrowthMasterInfo> GetActiveSkillGrowthMasterInfoList() const {
        return activeSkillGrowthMasterInfoList;
    }
    MasterList<PassiveSkillMasterInfo> GetPassiveSkillMasterInfoList() const {
        return passiveSkillMasterInfoList;
    }
    MasterList<PassiveSkillEffectMasterInfo> GetPassiveSkillEffectMasterInfoList() const {
        return passiveSkillEffectMasterInfoList;
    }
    MasterList<PassiveSkillGrowthMasterInfo> GetPassiveSkillGrowthMasterInfoList() const {
        return passiveSkillGrowthMasterInfoList;
    }
    MasterList<MonsterRarityMasterInfo> GetMonsterRarityMasterInfoList() const {
        return monsterRarityMasterInfoList;
    }
    MasterList<MonsterRarityLevelUpExpMasterInfo> GetMonsterRarityLevelUpExpMasterInfoList() const {
        return monsterRarityLevelUpExpMasterInfoList;
    }
    MasterList<MonsterRarityCostDownBuddyExpMasterInfo> GetMonsterRarityCostDownBuddyExpMasterInfoList()
        const {
        return monsterRarityCostDownBuddyExpMasterInfoList;
    }
    MasterList<MonsterPersonalityMasterInfo> GetMonsterPersonalityMasterInfoList() const {
        return monsterPersonalityMasterInfoList;
    }
    MasterList<MonsterFeedPreferenceMasterInfo> GetMonsterFeedPreferenceMasterInfoList() const {
        return monsterFeedPreferenceMasterInfoList;
    }
    MasterList<MonsterCategoryPreferenceMasterInfo> GetMonsterCategoryPreferenceMasterInfoList() const {
        return monsterCategoryPreferenceMasterInfoList;
    }
    MasterList<MonsterCompositionResultMasterInfo> GetMonsterCompositionResultMasterInfoList() const {
        return monsterCompositionResultMasterInfoList;
    }
    MasterList<MonsterMoveCostMasterInfo> GetMonsterMoveCostMasterInfoList() const {
        return monsterMoveCostMasterInfoList;
    }
    MasterList<MonsterMoveDamageMasterInfo> GetMonsterMoveDamageMasterInfoList() const {
        return monsterMoveDamageMasterInfoList;
    }
    // The whole list is the only access to evolution paths here, as there is no lookup by
    // monsterEvolutionID or beforeMonsterID. With a path in hand, its materials come from the
    // material lookup by monsterEvolutionID.
    MasterList<MonsterEvolutionMasterInfo> GetMonsterEvolutionMasterInfoList() const {
        return monsterEvolutionMasterInfoList;
    }
    MasterList<MonsterEvolutionMaterialMasterInfo> GetMonsterEvolutionMaterialMasterInfoList() const {
        return monsterEvolutionMaterialMasterInfoList;
    }
    MasterList<MonsterDescriptionViewMasterInfo> GetMonsterDescriptionViewMasterInfoList() const {
        return monsterDescriptionViewMasterInfoList;
    }
    MasterList<MonsterDescriptionViewMasterInfo> GetMonsterEvolutionViewMasterInfoList() const {
        return monsterEvolutionViewMasterInfoList;
    }
    MasterList<MonsterModelMasterInfo> GetMonsterModelMasterInfoList() const {
        return monsterModelMasterInfoList;
    }
    MasterList<MonsterMotionSoundMasterInfo> GetMonsterMotionSoundMasterInfoList() const {
        return monsterMotionSoundMasterInfoList;
    }
    MasterList<MonsterBuffMasterInfo> GetMonsterBuffMasterInfoList() const {
        return monsterBuffMasterInfoList;
    }

    // --- Lookups ---
    MasterRef<MonsterMasterInfo> GetMonsterMasterInfo(int monsterID) const;
    MasterRef<ActiveSkillMasterInfo> GetActiveSkillMasterInfo(int activeSkillID) const;
    // Takes the ID of the effect row, not of the skill. Both IDs are plain ints, so passing a
    // skill ID compiles and finds an unrelated row or none.
    MasterRef<ActiveSkillEffectMasterInfo> GetActiveSkillEffectMasterInfo(int activeSkillEffectID) const;
    std::vector<MasterRef<ActiveSkillEffectMasterInfo>> GetActiveSkillEffectMasterInfoList(
        int activeSkillID) const;
    // Rows are selected by growth type alone, with no skill ID in the key, so the result is the
    // same for whatever skill the caller is working on.
    std::vector<MasterRef<ActiveSkillGrowthMasterInfo>> GetActiveSkillGrowthMasterInfoList(
        eActiveSkillGrowthType growthType) const;
    MasterRef<PassiveSkillMasterInfo> GetPassiveSkillMasterInfo(int passiveSkillID) const;
    std::vector<MasterRef<PassiveSkillEffectMasterInfo>> GetPassiveSkillEffectMasterInfoList(
        int passiveSkillID) const;
    // Gathers the rows of a situation with their effect types mixed. For rows (S, 1), (S, 2), (S,
    // 1) this gives all three, while the overload below called with effect type 1 gives the first
    // and the third.
    std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> GetPassiveSkillGrowthMasterInfoList(
        ePassiveSkillSituationType situationType) const;
    std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> GetPassiveSkillGrowthMasterInfoList(
        ePassiveSkillSituationType situationType, int effectType) const;
    // Rarity alone is not enough: subRarity is part of the key, and a pair without a row gives
    // none rather than the nearest subRarity.
    MasterRef<MonsterRarityMasterInfo> GetMonsterRarityMasterInfo(eMonsterRarity rarity, int subRarity) const;
    // The match on level is exact, so a level beyond the last row gives none and callers must
    // handle that. The last two arguments are both ints; swapping them compiles but asks for
    // another row.
    MasterRef<MonsterRarityLevelUpExpMasterInfo> GetMonsterRarityLevelUpExpMasterInfo(eMonsterRarity rarity,
                                                                                      int subRarity,
                                                                                      int level) const;
    // Like the level lookup, but the third part of the key is costDownCount. A count without its
    // own row gives none; no lower count is tried.
    MasterRef<MonsterRarityCostDownBuddyExpMasterInfo> GetMonsterRarityCostDownBuddyExpMasterInfo(
        eMonsterRarity rarity, int subRarity, int costDownCount) const;
    MasterRef<MonsterPersonalityMasterInfo> GetMonsterPersonalityMasterInfo(int personalityID) const;
    MasterRef<MonsterFeedPreferenceMasterInfo> GetMonsterFeedPreferenceMasterInfo(
        eMonsterFeedPreference preference, eBuddyExpFeedQuality quality) const;
    std::vector<MasterRef<MonsterCategoryPreferenceMasterInfo>> GetMonsterCategoryPreferenceMasterInfoList(
        eMonsterCategory monsterCategory) const;
    // Narrows the category lookup above to one feed category. Should the list hold that pair
    // twice, the earlier row is returned, while the category lookup returns both.
    MasterRef<MonsterCategoryPreferenceMasterInfo> GetMonsterCategoryPreferenceMasterInfo(
        eMonsterCategory monsterCategory, eFeedCategory feedCategory) const;
    MasterRef<MonsterMoveCostMasterInfo> GetMonsterMoveCostMasterInfo(int moveCostID) const;
    // The damage records are keyed by moveCostID as well, so the ID that finds a move's cost
    // record also finds its damage record. The two come from separate lists, so one can be present
    // without the other.
    MasterRef<MonsterMoveDamageMasterInfo> GetMonsterMoveDamageMasterInfo(int moveCostID) const;
    MasterRef<MonsterEvolutionMaterialMasterInfo> GetMonsterEvolutionMaterialMasterInfo(
        int monsterEvolutionMaterialID) const;
    // An unknown path and a path without materials both give an empty vector, so the result alone
    // cannot tell the two apart.
    std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>> GetMonsterEvolutionMaterialMasterInfoList(
        int monsterEvolutionID) const;
    MasterRef<MonsterDescriptionViewMasterInfo> GetMonsterDescriptionViewMasterInfo(
        int monsterDescriptionViewID) const;
    // Chosen over the ID overload by its two arguments. Several views may share a category and
    // generation, in which case the first in list order answers; use the ID to reach the others.
    MasterRef<MonsterDescriptionViewMasterInfo> GetMonsterDescriptionViewMasterInfo(
        eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const;
    // Searches the evolution view list, never the description view list, although both hold the
    // same record type. There is no lookup by view ID on this side.
    MasterRef<MonsterDescriptionViewMasterInfo> GetMonsterEvolutionViewMasterInfo(
        eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const;
    MasterRef<MonsterModelMasterInfo> GetMonsterModelMasterInfo(
        eMonsterModelCategory monsterModelCategory, eMonsterModelGeneration monsterGeneration) const;
    // All five values must match one row. There is no fallback, for instance to another sub-state
    // of the same motion, so a caller wanting one has to make a second call. The two trailing ints
    // must be given as state, then sub-state.
    MasterRef<MonsterMotionSoundMasterInfo> GetMonsterMotionSoundMasterInfo(
        eMonsterCategory monsterCategory, eMonsterModelCategory monsterModelCategory,
        eMonsterModelGeneration monsterGeneration, int monsterMotionState, int monsterMotionSubState) const;
    MasterRef<MonsterBuffMasterInfo> GetMonsterBuffMasterInfo(eBuffType buffType) const;

private:
    // Private, so code outside cannot make a second store. It leaves the list handles at their
    // defaults, while the indexes already have their key lambdas from the member initializers
    // below and wait for records.
    MonsterDataManager() = default;
    // Opens the private constructor to ServiceRegistry, and with it the lists and indexes, which
    // must still be changed only through the setters to stay in step.
    friend class ServiceRegistry;

    using RarityKey = std::tuple<eMonsterRarity, int>;
    using RarityStepKey = std::tuple<eMonsterRarity, int, int>;
    using ModelKey = std::tuple<eMonsterModelCategory, eMonsterModelGeneration>;
    using MotionSoundKey =
        std::tuple<eMonsterCategory, eMonsterModelCategory, eMonsterModelGeneration, int, int>;

    // Each indexed list and the indexes over it have to change together. Assigning a handle here
    // without rebuilding would leave lookups answering from the earlier list while the getter
    // returns the new one.
    MasterList<MonsterMasterInfo> monsterMasterInfoList;
    MasterList<ActiveSkillMasterInfo> activeSkillMasterInfoList;
    MasterList<ActiveSkillEffectMasterInfo> activeSkillEffectMasterInfoList;
    MasterList<ActiveSkillGrowthMasterInfo> activeSkillGrowthMasterInfoList;
    MasterList<PassiveSkillMasterInfo> passiveSkillMasterInfoList;
    MasterList<PassiveSkillEffectMasterInfo> passiveSkillEffectMasterInfoList;
    MasterList<PassiveSkillGrowthMasterInfo> passiveSkillGrowthMasterInfoList;
    MasterList<MonsterRarityMasterInfo> monsterRarityMasterInfoList;
    MasterList<MonsterRarityLevelUpExpMasterInfo> monsterRarityLevelUpExpMasterInfoList;
    MasterList<MonsterRarityCostDownBuddyExpMasterInfo> monsterRarityCostDownBuddyExpMasterInfoList;
    MasterList<MonsterPersonalityMasterInfo> monsterPersonalityMasterInfoList;
    MasterList<MonsterFeedPreferenceMasterInfo> monsterFeedPreferenceMasterInfoList;
    MasterList<MonsterCategoryPreferenceMasterInfo> monsterCategoryPreferenceMasterInfoList;
    MasterList<MonsterCompositionResultMasterInfo> monsterCompositionResultMasterInfoList;
    MasterList<MonsterMoveCostMasterInfo> monsterMoveCostMasterInfoList;
    MasterList<MonsterMoveDamageMasterInfo> monsterMoveDamageMasterInfoList;
    MasterList<MonsterEvolutionMasterInfo> monsterEvolutionMasterInfoList;
    MasterList<MonsterEvolutionMaterialMasterInfo> monsterEvolutionMaterialMasterInfoList;
    MasterList<MonsterDescriptionViewMasterInfo> monsterDescriptionViewMasterInfoList;
    MasterList<MonsterDescriptionViewMasterInfo> monsterEvolutionViewMasterInfoList;
    MasterList<MonsterModelMasterInfo> monsterModelMasterInfoList;
    MasterList<MonsterMotionSoundMasterInfo> monsterMotionSoundMasterInfoList;
    MasterList<MonsterBuffMasterInfo> monsterBuffMasterInfoList;

    // Indexes of the lists by the keys of the lookups, rebuilt by each setter.
    MasterIndex<MonsterMasterInfo, int> m_MonsterByID{[](const MonsterMasterInfo& r) { return r.monsterID; }};
    MasterIndex<ActiveSkillMasterInfo, int> m_ActiveSkillByID{
        [](const ActiveSkillMasterInfo& r) { return r.activeSkillID; }};
    MasterIndex<ActiveSkillEffectMasterInfo, int> m_ActiveSkillEffectByID{
        [](const ActiveSkillEffectMasterInfo& r) { return r.activeSkillEffectID; }};
    // Not a unique key: the effects of one skill share it, and the lookup by skill collects them
    // in list order.
    MasterIndex<ActiveSkillEffectMasterInfo, int> m_ActiveSkillEffectBySkill{
        [](const ActiveSkillEffectMasterInfo& r) { return r.activeSkillID; }};
    MasterIndex<ActiveSkillGrowthMasterInfo, eActiveSkillGrowthType> m_ActiveSkillGrowthByType{
        [](const ActiveSkillGrowthMasterInfo& r) { return r.growthType; }};
    MasterIndex<PassiveSkillMasterInfo, int> m_PassiveSkillByID{
        [](const PassiveSkillMasterInfo& r) { return r.passiveSkillID; }};
    MasterIndex<PassiveSkillEffectMasterInfo, int> m_PassiveSkillEffectBySkill{
        [](const PassiveSkillEffectMasterInfo& r) { return r.passiveSkillID; }};
    MasterIndex<PassiveSkillGrowthMasterInfo, ePassiveSkillSituationType> m_PassiveSkillGrowthBySituation{
        [](const PassiveSkillGrowthMasterInfo& r) { return r.situationType; }};
    // The key puts situation first and effect type second, as the lambda does. The first part is a
    // scoped enum and the second an int, so exchanging them on one side would not compile.
    MasterIndex<PassiveSkillGrowthMasterInfo, std::tuple<ePassiveSkillSituationType, int>>
        m_PassiveSkillGrowthBySituationEffect{
            [](const PassiveSkillGrowthMasterInfo& r) { return std::tuple(r.situationType, r.effectType); }};
    MasterIndex<MonsterRarityMasterInfo, RarityKey> m_RarityByKey{
        [](const MonsterRarityMasterInfo& r) { return RarityKey(r.rarity, r.subRarity); }};
    // The two ints of RarityStepKey are told apart by position alone. A row with rarity Rare,
    // subRarity 2 and level 5 has the key (Rare, 2, 5); a lookup building (Rare, 5, 2) would
    // compile and miss it.
    MasterIndex<MonsterRarityLevelUpExpMasterInfo, RarityStepKey> m_LevelUpExpByKey{
        [](const MonsterRarityLevelUpExpMasterInfo& r) {
            return RarityStepKey(r.rarity, r.subRarity, r.level);
        }};
    // Uses the same key type as the level index, with costDownCount in the place of level.
    MasterIndex<MonsterRarityCostDownBuddyExpMasterInfo, RarityStepKey> m_CostDownBuddyExpByKey{
        [](const MonsterRarityCostDownBuddyExpMasterInfo& r) {
            return RarityStepKey(r.rarity, r.subRarity, r.costDownCount);
        }};
    MasterIndex<MonsterPersonalityMasterInfo, int> m_PersonalityByID{
        [](const MonsterPersonalityMasterInfo& r) { return r.personalityID; }};
    MasterIndex<MonsterFeedPreferenceMasterInfo, std::tuple<eMonsterFeedPreference, eBuddyExpFeedQuality>>
        m_FeedPreferenceByKey{
            [](const MonsterFeedPreferenceMasterInfo& r) { return std::tuple(r.preference, r.quality); }};
    MasterIndex<MonsterCategoryPreferenceMasterInfo, eMonsterCategory> m_CategoryPreferenceByCategory{
        [](const MonsterCategoryPreferenceMasterInfo& r) { return r.monsterCategory; }};
    MasterIndex<MonsterCategoryPreferenceMasterInfo, std::tuple<eMonsterCategory, eFeedCategory>>
        m_CategoryPreferenceByKey{[](const MonsterCategoryPreferenceMasterInfo& r) {
            return std::tuple(r.monsterCategory, r.feedCategory);
        }};
    MasterIndex<MonsterMoveCostMasterInfo, int> m_MoveCostByID{
        [](const MonsterMoveCostMasterInfo& r) { return r.moveCostID; }};
    MasterIndex<MonsterMoveDamageMasterInfo, int> m_MoveDamageByID{
        [](const MonsterMoveDamageMasterInfo& r) { return r.moveCostID; }};
    MasterIndex<MonsterEvolutionMaterialMasterInfo, int> m_EvolutionMaterialByID{
        [](const MonsterEvolutionMaterialMasterInfo& r) { return r.monsterEvolutionMaterialID; }};
    // Groups the materials of one path, whereas the index above finds a single material row by its
    // own ID.
    MasterIndex<MonsterEvolutionMaterialMasterInfo, int> m_EvolutionMaterialByEvolution{
        [](const MonsterEvolutionMaterialMasterInfo& r) { return r.monsterEvolutionID; }};
    MasterIndex<MonsterDescriptionViewMasterInfo, int> m_DescriptionViewByID{
        [](const MonsterDescriptionViewMasterInfo& r) { return r.monsterDescriptionViewID; }};
    MasterIndex<MonsterDescriptionViewMasterInfo, ModelKey> m_DescriptionViewByModel{
        [](const MonsterDescriptionViewMasterInfo& r) {
            return ModelKey(r.monsterModelCategory, r.monsterGeneration);
        }};
    // Has the same key and record type as the description view index, but must be built from
    // monsterEvolutionViewMasterInfoList. Built from the other list, it would return description
    // views for evolution lookups.
    MasterIndex<MonsterDescriptionViewMasterInfo, ModelKey> m_EvolutionViewByModel{
        [](const MonsterDescriptionViewMasterInfo& r) {
            return ModelKey(r.monsterModelCategory, r.monsterGeneration);
        }};
    MasterIndex<MonsterModelMasterInfo, ModelKey> m_ModelByModel{[](const MonsterModelMasterInfo& r) {
        return ModelKey(r.monsterModelCategory, r.monsterGeneration);
    }};
    // The first three parts are distinct enum types, so the compiler catches a mix-up among them.
    // The state and sub-state are both ints, and there only the order protects the match.
    MasterIndex<MonsterMotionSoundMasterInfo, MotionSoundKey> m_MotionSoundByKey{
        [](const MonsterMotionSoundMasterInfo& r) {
            return MotionSoundKey(r.monsterCategory, r.monsterModelCategory, r.monsterGeneration,
                                  r.monsterMotionState, r.monsterMotionSubState);
        }};
    MasterIndex<MonsterBuffMasterInfo, eBuffType> m_BuffByType{
        [](const MonsterBuffMasterInfo& r) { return r.buffType; }};
};
