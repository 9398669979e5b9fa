/*
 * Checks the lookups of MonsterDataManager: which record or records each one returns, in what
 * order, and what it answers when there is no data. A test builds master lists with MakeList,
 * hands them to the setters and compares the answers by address with the records it stored, so two
 * records with equal contents cannot be mistaken for each other. The manager is a single object
 * shared by the whole test run, which is why the fixture clears it around each test. The last test
 * compares the lookups with plain scans over random lists, as a check on the hand-written cases
 * before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/MonsterDataManager.h"
#include "data/MonsterTestSupport.h"

// The fixtures name only the fields that matter to a case; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Gives each test an empty manager. GoogleTest builds a new fixture object per test, but the
// manager behind it stays the same, so lists set by one test would otherwise show up in the next.
class MonsterDataManagerTest : public ::testing::Test {
protected:
    // Clearing here covers data left by other test classes in the same program; clearing in
    // TearDown keeps this class from leaving data to them.
    void SetUp() override { monster_test::ClearMonsterData(); }
    void TearDown() override { monster_test::ClearMonsterData(); }

    // Not owned by the fixture: it points at the one shared instance.
    MonsterDataManager* mgr = MonsterDataManager::Instance();
};

// The stored record at `index` of `list`, as lookups hand it out.
template <class T>
const T* At(const MasterList<T>& list, std::size_t index) {
    // A raw pointer that owns nothing, so it is valid just as long as the list or another holder
    // keeps the record. The index is not checked.
    return (*list)[index].get();
}

// Turns a list answer into raw addresses, so that one comparison covers which records were
// returned, how many, and in what order. The result owns nothing; the records have to be held
// elsewhere, as the local lists in the tests do.
template <class T>
std::vector<const T*> Addresses(const std::vector<MasterRef<T>>& records) {
    std::vector<const T*> out;
    for (const auto& r : records) out.push_back(r.get());
    return out;
}

TEST_F(MonsterDataManagerTest, InstanceIsOneObjectForTheWholeRun) {
    // The rest of the tests rely on this: a list set through one pointer must be visible through
    // another.
    EXPECT_EQ(MonsterDataManager::Instance(), MonsterDataManager::Instance());
}

// Without lists, lookups for one record answer null and lookups for several answer an empty
// vector. Callers can therefore loop over a list answer without a null check, but must test a
// single record before using it.
TEST_F(MonsterDataManagerTest, EveryLookupAnswersEmptyBeforeTheSetIsApplied) {
    // The stored list itself is null here, not an empty list.
    EXPECT_EQ(mgr->GetMonsterMasterInfoList(), nullptr);
    EXPECT_EQ(mgr->GetMonsterMasterInfo(30), nullptr);
    EXPECT_EQ(mgr->GetActiveSkillMasterInfo(101), nullptr);
    EXPECT_EQ(mgr->GetActiveSkillEffectMasterInfo(1011), nullptr);
    EXPECT_TRUE(mgr->GetActiveSkillEffectMasterInfoList(101).empty());
    EXPECT_TRUE(mgr->GetActiveSkillGrowthMasterInfoList(eActiveSkillGrowthType::AttackPower).empty());
    EXPECT_EQ(mgr->GetPassiveSkillMasterInfo(1), nullptr);
    EXPECT_TRUE(mgr->GetPassiveSkillEffectMasterInfoList(1).empty());
    EXPECT_TRUE(mgr->GetPassiveSkillGrowthMasterInfoList(ePassiveSkillSituationType::BattleStart).empty());
    // The overload with a second key has to cope with the missing list as well.
    EXPECT_TRUE(mgr->GetPassiveSkillGrowthMasterInfoList(ePassiveSkillSituationType::BattleStart, 0).empty());
    EXPECT_EQ(mgr->GetMonsterRarityMasterInfo(eMonsterRarity::Normal, 0), nullptr);
    EXPECT_EQ(mgr->GetMonsterRarityLevelUpExpMasterInfo(eMonsterRarity::Normal, 0, 1), nullptr);
    EXPECT_EQ(mgr->GetMonsterRarityCostDownBuddyExpMasterInfo(eMonsterRarity::Normal, 0, 0), nullptr);
    EXPECT_EQ(mgr->GetMonsterPersonalityMasterInfo(1), nullptr);
    EXPECT_EQ(
        mgr->GetMonsterFeedPreferenceMasterInfo(eMonsterFeedPreference::Like, eBuddyExpFeedQuality::Star),
        nullptr);
    EXPECT_TRUE(mgr->GetMonsterCategoryPreferenceMasterInfoList(eMonsterCategory::Wolf).empty());
    EXPECT_EQ(mgr->GetMonsterCategoryPreferenceMasterInfo(eMonsterCategory::Wolf, eFeedCategory::Fruit),
              nullptr);
    EXPECT_EQ(mgr->GetMonsterMoveCostMasterInfo(1), nullptr);
    EXPECT_EQ(mgr->GetMonsterMoveDamageMasterInfo(1), nullptr);
    EXPECT_EQ(mgr->GetMonsterEvolutionMaterialMasterInfo(1), nullptr);
    EXPECT_TRUE(mgr->GetMonsterEvolutionMaterialMasterInfoList(1).empty());
    EXPECT_EQ(mgr->GetMonsterDescriptionViewMasterInfo(1), nullptr);
    // Same name as the lookup by id above, but keyed by model category and generation.
    EXPECT_EQ(
        mgr->GetMonsterDescriptionViewMasterInfo(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult),
        nullptr);
    EXPECT_EQ(
        mgr->GetMonsterEvolutionViewMasterInfo(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult),
        nullptr);
    EXPECT_EQ(mgr->GetMonsterModelMasterInfo(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult),
              nullptr);
    EXPECT_EQ(mgr->GetMonsterMotionSoundMasterInfo(eMonsterCategory::Wolf, eMonsterModelCategory::Wolf,
                                                   eMonsterModelGeneration::Adult, 0, 0),
              nullptr);
    EXPECT_EQ(mgr->GetMonsterBuffMasterInfo(eBuffType::AtkUp), nullptr);
}

// One list of the manager, type-erased, to check that each setter feeds its own getter only.
struct ListSlot {
    // Printed when a check fails, since all slots go through the same loop.
    std::string name;
    std::function<const void*()> setNew;  // stores a fresh one-record list, returns its address
    // Returns the address of the list now stored, or null if there is none. The untyped pointer
    // lets lists of different record types sit in one vector and be compared.
    std::function<const void*()> get;
    // Stores a null list, which puts this slot back to its state after SetUp.
    std::function<void()> setNone;
};

// Builds the three functions from a setter and getter pair. T is named in each call, and that
// matters: several getters share their name with a keyed lookup, and the parameter type written
// here selects the overload without arguments.
template <class T>
ListSlot Slot(const char* name, void (MonsterDataManager::*set)(MasterList<T>),
              MasterList<T> (MonsterDataManager::*get)() const) {
    MonsterDataManager* m = MonsterDataManager::Instance();
    // The functions capture by value, because they run after Slot has returned.
    return ListSlot{name,
                    [=] {
                        // One default record is enough, as just the list's address is compared.
                        auto list = MakeList<T>({T{}});
                        (m->*set)(list);
                        // The local list pointer goes away on return, so from then on the
                        // manager's own reference keeps the list, and with it this address, alive.
                        return static_cast<const void*>(list.get());
                    },
                    [=] { return static_cast<const void*>((m->*get)().get()); }, [=] { (m->*set)(nullptr); }};
}

TEST_F(MonsterDataManagerTest, EachSetterKeepsTheVeryListForItsOwnGetter) {
    using M = MonsterDataManager;
    // A setter and getter of different record types would not compile together. The description
    // and evolution views share one type, though, so for them a mix-up can be seen only when the
    // test runs.
    std::vector<ListSlot> slots = {
        Slot<MonsterMasterInfo>("monsters", &M::SetMonsterMasterInfoList, &M::GetMonsterMasterInfoList),
        Slot<ActiveSkillMasterInfo>("active", &M::SetActiveSkillMasterInfoList,
                                    &M::GetActiveSkillMasterInfoList),
        Slot<ActiveSkillEffectMasterInfo>("active effects", &M::SetActiveSkillEffectMasterInfoList,
                                          &M::GetActiveSkillEffectMasterInfoList),
        Slot<ActiveSkillGrowthMasterInfo>("active growth", &M::SetActiveSkillGrowthMasterInfoList,
                                          &M::GetActiveSkillGrowthMasterInfoList),
        Slot<PassiveSkillMasterInfo>("passive", &M::SetPassiveSkillMasterInfoList,
                                     &M::GetPassiveSkillMasterInfoList),
        Slot<PassiveSkillEffectMasterInfo>("passive effects", &M::SetPassiveSkillEffectMasterInfoList,
                                           &M::GetPassiveSkillEffectMasterInfoList),
        Slot<PassiveSkillGrowthMasterInfo>("passive growth", &M::SetPassiveSkillGrowthMasterInfoList,
                                           &M::GetPassiveSkillGrowthMasterInfoList),
        Slot<MonsterRarityMasterInfo>("rarities", &M::SetMonsterRarityMasterInfoList,
                                      &M::GetMonsterRarityMasterInfoList),
        Slot<MonsterRarityLevelUpExpMasterInfo>("level-up", &M::SetMonsterRarityLevelUpExpMasterInfoList,
                                                &M::GetMonsterRarityLevelUpExpMasterInfoList),
        Slot<MonsterRarityCostDownBuddyExpMasterInfo>("cost-down",
                                                      &M::SetMonsterRarityCostDownBuddyExpMasterInfoList,
                                                      &M::GetMonsterRarityCostDownBuddyExpMasterInfoList),
        Slot<MonsterPersonalityMasterInfo>("personalities", &M::SetMonsterPersonalityMasterInfoList,
                                           &M::GetMonsterPersonalityMasterInfoList),
        Slot<MonsterFeedPreferenceMasterInfo>("feed preferences", &M::SetMonsterFeedPreferenceMasterInfoList,
                                              &M::GetMonsterFeedPreferenceMasterInfoList),
        Slot<MonsterCategoryPreferenceMasterInfo>("category preferences",
                                                  &M::SetMonsterCategoryPreferenceMasterInfoList,
                                                  &M::GetMonsterCategoryPreferenceMasterInfoList),
        Slot<MonsterCompositionResultMasterInfo>("composition results",
                                                 &M::SetMonsterCompositionResultMasterInfoList,
                                                 &M::GetMonsterCompositionResultMasterInfoList),
        Slot<MonsterMoveCostMasterInfo>("move costs", &M::SetMonsterMoveCostMasterInfoList,
                                        &M::GetMonsterMoveCostMasterInfoList),
        Slot<MonsterMoveDamageMasterInfo>("move damages", &M::SetMonsterMoveDamageMasterInfoList,
                                          &M::GetMonsterMoveDamageMasterInfoList),
        Slot<MonsterEvolutionMasterInfo>("evolutions", &M::SetMonsterEvolutionMasterInfoList,
                                         &M::GetMonsterEvolutionMasterInfoList),
        Slot<MonsterEvolutionMaterialMasterInfo>("evolution materials",
                                                 &M::SetMonsterEvolutionMaterialMasterInfoList,
                                                 &M::GetMonsterEvolutionMaterialMasterInfoList),
        Slot<MonsterDescriptionViewMasterInfo>("description views",
                                               &M::SetMonsterDescriptionViewMasterInfoList,
                                               &M::GetMonsterDescriptionViewMasterInfoList),
        Slot<MonsterDescriptionViewMasterInfo>("evolution views", &M::SetMonsterEvolutionViewMasterInfoList,
                                               &M::GetMonsterEvolutionViewMasterInfoList),
        Slot<MonsterModelMasterInfo>("models", &M::SetMonsterModelMasterInfoList,
                                     &M::GetMonsterModelMasterInfoList),
        Slot<MonsterMotionSoundMasterInfo>("motion sounds", &M::SetMonsterMotionSoundMasterInfoList,
                                           &M::GetMonsterMotionSoundMasterInfoList),
        Slot<MonsterBuffMasterInfo>("buffs", &M::SetMonsterBuffMasterInfoList,
                                    &M::GetMonsterBuffMasterInfoList),
    };
    // Guards the table itself: adding or dropping an entry has to be matched here.
    ASSERT_EQ(slots.size(), 23u);
    // At the start of each pass the manager holds no list. One is set, its own getter must return
    // that same list and the other 22 must still return null.
    for (const ListSlot& slot : slots) {
        const void* list = slot.setNew();
        EXPECT_EQ(slot.get(), list) << slot.name;
        // Looks at the whole table, not just the entries after this one, so a setter that writes
        // into an earlier list is caught as well.
        for (const ListSlot& other : slots)
            if (&other != &slot) {
                EXPECT_EQ(other.get(), nullptr) << slot.name << " reached " << other.name;
            }
        // Needed for the next pass, which expects null from this getter.
        slot.setNone();
        EXPECT_EQ(slot.get(), nullptr) << slot.name;
    }
}

// When several records share a key, the one nearest the front of the list wins. Most lists below
// hold such a duplicate further back, and where a key has several parts, a missing combination
// must give null.
TEST_F(MonsterDataManagerTest, SingleLookupsGiveTheFirstMatchInListOrder) {
    auto monsters = MakeList<MonsterMasterInfo>(
        {{.monsterID = 2}, {.monsterID = 1, .name = "first"}, {.monsterID = 1, .name = "second"}});
    mgr->SetMonsterMasterInfoList(monsters);
    // Records 1 and 2 both have id 1. The answer is record 1, the one named "first".
    EXPECT_EQ(mgr->GetMonsterMasterInfo(1).get(), At(monsters, 1));
    EXPECT_EQ(mgr->GetMonsterMasterInfo(2).get(), At(monsters, 0));
    EXPECT_EQ(mgr->GetMonsterMasterInfo(3), nullptr);

    using R = eMonsterRarity;
    // Rare with sub-rarity 0 appears twice, at 1 and 3, behind a Rare row with sub-rarity 1. A
    // lookup that ignored the sub-rarity would stop at row 0.
    auto rarities = MakeList<MonsterRarityMasterInfo>({{.rarity = R::Rare, .subRarity = 1},
                                                       {.rarity = R::Rare, .subRarity = 0, .sellPrice = 1},
                                                       {.rarity = R::Normal, .subRarity = 0},
                                                       {.rarity = R::Rare, .subRarity = 0, .sellPrice = 2}});
    mgr->SetMonsterRarityMasterInfoList(rarities);
    EXPECT_EQ(mgr->GetMonsterRarityMasterInfo(R::Rare, 0).get(), At(rarities, 1));
    EXPECT_EQ(mgr->GetMonsterRarityMasterInfo(R::Rare, 1).get(), At(rarities, 0));
    // Normal exists with sub-rarity 0 alone, so asking for 1 must not fall back to that row.
    EXPECT_EQ(mgr->GetMonsterRarityMasterInfo(R::Normal, 1), nullptr);

    auto levels = MakeList<MonsterRarityLevelUpExpMasterInfo>(
        {{R::Normal, 0, 1, 49}, {R::Normal, 0, 2, 81}, {R::Normal, 1, 2, 90}, {R::Normal, 0, 2, 7}});
    mgr->SetMonsterRarityLevelUpExpMasterInfoList(levels);
    // Rows 1 and 3 both fit rarity Normal, sub-rarity 0, level 2. Row 1 with 81 is returned, not
    // the later 7.
    EXPECT_EQ(mgr->GetMonsterRarityLevelUpExpMasterInfo(R::Normal, 0, 2).get(), At(levels, 1));
    EXPECT_EQ(mgr->GetMonsterRarityLevelUpExpMasterInfo(R::Normal, 1, 2).get(), At(levels, 2));
    // A level without a row: the rules then fall back to the rarity's curve.
    EXPECT_EQ(mgr->GetMonsterRarityLevelUpExpMasterInfo(R::Normal, 0, 3), nullptr);

    auto costDowns =
        MakeList<MonsterRarityCostDownBuddyExpMasterInfo>({{R::Rare, 0, 0, 10}, {R::Rare, 0, 1, 20}});
    mgr->SetMonsterRarityCostDownBuddyExpMasterInfoList(costDowns);
    // The rows differ just in their third field, so that field has to take part in the match.
    EXPECT_EQ(mgr->GetMonsterRarityCostDownBuddyExpMasterInfo(R::Rare, 0, 1).get(), At(costDowns, 1));
    EXPECT_EQ(mgr->GetMonsterRarityCostDownBuddyExpMasterInfo(R::Rare, 1, 1), nullptr);

    using P = eMonsterFeedPreference;
    using Q = eBuddyExpFeedQuality;
    auto feeds = MakeList<MonsterFeedPreferenceMasterInfo>(
        {{P::Like, Q::Average, 10}, {P::Like, Q::Star, 40}, {P::Hate, Q::Star, 5}, {P::Like, Q::Star, 99}});
    mgr->SetMonsterFeedPreferenceMasterInfoList(feeds);
    // Row 0 has the right preference and the wrong quality, row 2 the reverse. Row 1 is the first
    // where both fit, and row 3 is its duplicate.
    EXPECT_EQ(mgr->GetMonsterFeedPreferenceMasterInfo(P::Like, Q::Star).get(), At(feeds, 1));
    EXPECT_EQ(mgr->GetMonsterFeedPreferenceMasterInfo(P::Favorite, Q::Star), nullptr);

    using C = eMonsterCategory;
    using F = eFeedCategory;
    auto tastes = MakeList<MonsterCategoryPreferenceMasterInfo>({{C::Cat, F::Fruit, P::Like},
                                                                 {C::Wolf, F::Fruit, P::Hate},
                                                                 {C::Cat, F::Vegetable, P::Hate},
                                                                 {C::Cat, F::Fruit, P::Hate}});
    mgr->SetMonsterCategoryPreferenceMasterInfoList(tastes);
    EXPECT_EQ(mgr->GetMonsterCategoryPreferenceMasterInfo(C::Cat, F::Fruit).get(), At(tastes, 0));
    // Wolf and Vegetable both occur in the list, but not in the same row.
    EXPECT_EQ(mgr->GetMonsterCategoryPreferenceMasterInfo(C::Wolf, F::Vegetable), nullptr);

    auto buffs = MakeList<MonsterBuffMasterInfo>({{eBuffType::Poison, eBuffCategory::Bad},
                                                  {eBuffType::AtkUp, eBuffCategory::Good},
                                                  {eBuffType::Poison, eBuffCategory::Good}});
    // Poison is listed twice with different categories, and the earlier row decides: Bad.
    mgr->SetMonsterBuffMasterInfoList(buffs);
    EXPECT_EQ(mgr->GetMonsterBuffMasterInfo(eBuffType::Poison).get(), At(buffs, 0));
    EXPECT_EQ(mgr->GetMonsterBuffMasterInfo(eBuffType::Dead), nullptr);

    auto personalities =
        MakeList<MonsterPersonalityMasterInfo>({{.personalityID = 4}, {.personalityID = 13}});
    mgr->SetMonsterPersonalityMasterInfoList(personalities);
    EXPECT_EQ(mgr->GetMonsterPersonalityMasterInfo(13).get(), At(personalities, 1));

    // The two lists hold the same ids in opposite order. Id 1 is at position 1 among the costs and
    // at 0 among the damages, so the right position shows that each lookup compared ids within its
    // own list.
    auto costs = MakeList<MonsterMoveCostMasterInfo>({{.moveCostID = 5}, {.moveCostID = 1}});
    auto damages = MakeList<MonsterMoveDamageMasterInfo>({{.moveCostID = 1}, {.moveCostID = 5}});
    mgr->SetMonsterMoveCostMasterInfoList(costs);
    mgr->SetMonsterMoveDamageMasterInfoList(damages);
    EXPECT_EQ(mgr->GetMonsterMoveCostMasterInfo(1).get(), At(costs, 1));
    EXPECT_EQ(mgr->GetMonsterMoveDamageMasterInfo(1).get(), At(damages, 0));
}

// The last number of each row is its sound id, counted from 1 to 7, so the id in the answer tells
// which row was picked.
TEST_F(MonsterDataManagerTest, MotionSoundMatchesAllFiveFields) {
    using C = eMonsterCategory;
    using MC = eMonsterModelCategory;
    using G = eMonsterModelGeneration;
    // Each of the first five rows differs from the key in one field only.
    auto sounds = MakeList<MonsterMotionSoundMasterInfo>({
        {C::Wolf, MC::Wolf, G::Child, 4, 1, 1},
        {C::Cat, MC::Bird, G::Child, 4, 1, 2},
        {C::Cat, MC::Wolf, G::Adult, 4, 1, 3},
        {C::Cat, MC::Wolf, G::Child, 5, 1, 4},
        {C::Cat, MC::Wolf, G::Child, 4, 0, 5},
        {C::Cat, MC::Wolf, G::Child, 4, 1, 6},
        {C::Cat, MC::Wolf, G::Child, 4, 1, 7},
    });
    mgr->SetMonsterMotionSoundMasterInfoList(sounds);
    auto found = mgr->GetMonsterMotionSoundMasterInfo(C::Cat, MC::Wolf, G::Child, 4, 1);
    // Stops the test here if nothing was found, as the next line reads through the pointer.
    ASSERT_NE(found, nullptr);
    // Rows 1 to 5 were passed over for their one wrong field, and row 6 was preferred to row 7,
    // which has the same key.
    EXPECT_EQ(found->soundID, 6);
    // The first four fields fit several rows, but no row has sub-state 2.
    EXPECT_EQ(mgr->GetMonsterMotionSoundMasterInfo(C::Cat, MC::Wolf, G::Child, 4, 2), nullptr);
}

// Lookups for several records return the matching ones in the order of the stored list, without
// sorting them. The vector belongs to the caller, while the records in it are the stored ones, as
// the address comparisons show.
TEST_F(MonsterDataManagerTest, ListLookupsGiveANewListInListOrder) {
    auto effects = MakeList<ActiveSkillEffectMasterInfo>({{.activeSkillEffectID = 11, .activeSkillID = 1},
                                                          {.activeSkillEffectID = 21, .activeSkillID = 2},
                                                          {.activeSkillEffectID = 13, .activeSkillID = 1},
                                                          {.activeSkillEffectID = 12, .activeSkillID = 1}});
    mgr->SetActiveSkillEffectMasterInfoList(effects);
    auto ofSkill = mgr->GetActiveSkillEffectMasterInfoList(1);
    // The effect ids come back as 11, 13, 12, so the answer follows the list and not the ids.
    EXPECT_EQ(Addresses(ofSkill), (std::vector{At(effects, 0), At(effects, 2), At(effects, 3)}));
    // Emptying the returned vector must not reach the manager: the same lookup still finds three
    // records on the next line.
    ofSkill.clear();
    EXPECT_EQ(mgr->GetActiveSkillEffectMasterInfoList(1).size(), 3u);
    EXPECT_TRUE(mgr->GetActiveSkillEffectMasterInfoList(3).empty());
    // The same list searched by its other key, the effect's own id.
    EXPECT_EQ(mgr->GetActiveSkillEffectMasterInfo(21).get(), At(effects, 1));

    using S = ePassiveSkillSituationType;
    // The situation alone matches rows 0, 2 and 3. Adding the second key 0 drops row 2, whose
    // second field is 1.
    auto growth = MakeList<PassiveSkillGrowthMasterInfo>(
        {{S::BattleStart, 0, 0}, {S::MonsterAction, 0, 1}, {S::BattleStart, 1, 0}, {S::BattleStart, 0, 2}});
    mgr->SetPassiveSkillGrowthMasterInfoList(growth);
    EXPECT_EQ(Addresses(mgr->GetPassiveSkillGrowthMasterInfoList(S::BattleStart)),
              (std::vector{At(growth, 0), At(growth, 2), At(growth, 3)}));
    EXPECT_EQ(Addresses(mgr->GetPassiveSkillGrowthMasterInfoList(S::BattleStart, 0)),
              (std::vector{At(growth, 0), At(growth, 3)}));
    // No row has this situation, so the answer is empty even though the second key occurs.
    EXPECT_TRUE(mgr->GetPassiveSkillGrowthMasterInfoList(S::Quest, 0).empty());

    using GT = eActiveSkillGrowthType;
    auto activeGrowth = MakeList<ActiveSkillGrowthMasterInfo>(
        {{GT::DebuffAccuracy}, {GT::AttackPower}, {GT::DebuffAccuracy}});
    mgr->SetActiveSkillGrowthMasterInfoList(activeGrowth);
    EXPECT_EQ(Addresses(mgr->GetActiveSkillGrowthMasterInfoList(GT::DebuffAccuracy)),
              (std::vector{At(activeGrowth, 0), At(activeGrowth, 2)}));

    // Effect 2 is stored before effect 1 and must stay in front of it.
    auto passiveEffects = MakeList<PassiveSkillEffectMasterInfo>(
        {{.passiveSkillEffectID = 2, .passiveSkillID = 7}, {.passiveSkillEffectID = 1, .passiveSkillID = 7}});
    mgr->SetPassiveSkillEffectMasterInfoList(passiveEffects);
    EXPECT_EQ(Addresses(mgr->GetPassiveSkillEffectMasterInfoList(7)),
              (std::vector{At(passiveEffects, 0), At(passiveEffects, 1)}));

    // The first field is the row's own id and the second the evolution it belongs to. The list
    // lookup goes by the second, so 5 gives rows 0 and 2; the single lookup goes by the first, so
    // 2 gives row 1.
    auto materials = MakeList<MonsterEvolutionMaterialMasterInfo>(
        {{1, 5, 400001, 3}, {2, 6, 400002, 1}, {3, 5, 400003, 2}});
    mgr->SetMonsterEvolutionMaterialMasterInfoList(materials);
    EXPECT_EQ(Addresses(mgr->GetMonsterEvolutionMaterialMasterInfoList(5)),
              (std::vector{At(materials, 0), At(materials, 2)}));
    EXPECT_EQ(mgr->GetMonsterEvolutionMaterialMasterInfo(2).get(), At(materials, 1));

    using C = eMonsterCategory;
    auto tastes = MakeList<MonsterCategoryPreferenceMasterInfo>({{C::Bird}, {C::Wolf}, {C::Bird}});
    mgr->SetMonsterCategoryPreferenceMasterInfoList(tastes);
    EXPECT_EQ(Addresses(mgr->GetMonsterCategoryPreferenceMasterInfoList(C::Bird)),
              (std::vector{At(tastes, 0), At(tastes, 2)}));
}

TEST_F(MonsterDataManagerTest, DescriptionAndEvolutionViewsAreSearchedInTheirOwnLists) {
    using MC = eMonsterModelCategory;
    using G = eMonsterModelGeneration;
    // Both lists have the same record type and the same two category and generation pairs, but in
    // opposite order and with different ids. A search in the wrong list would therefore return a
    // record with another address.
    auto description =
        MakeList<MonsterDescriptionViewMasterInfo>({{1, MC::Horse, G::Adult}, {2, MC::Horse, G::Child}});
    auto evolution =
        MakeList<MonsterDescriptionViewMasterInfo>({{102, MC::Horse, G::Child}, {101, MC::Horse, G::Adult}});
    mgr->SetMonsterDescriptionViewMasterInfoList(description);
    mgr->SetMonsterEvolutionViewMasterInfoList(evolution);
    EXPECT_EQ(mgr->GetMonsterDescriptionViewMasterInfo(MC::Horse, G::Adult).get(), At(description, 0));
    EXPECT_EQ(mgr->GetMonsterEvolutionViewMasterInfo(MC::Horse, G::Adult).get(), At(evolution, 1));
    EXPECT_EQ(mgr->GetMonsterDescriptionViewMasterInfo(2).get(), At(description, 1));
    // The id lookup reads the description views only.
    EXPECT_EQ(mgr->GetMonsterDescriptionViewMasterInfo(101), nullptr);
    EXPECT_EQ(mgr->GetMonsterEvolutionViewMasterInfo(MC::Dragon, G::Adult), nullptr);

    auto models = MakeList<MonsterModelMasterInfo>({{MC::Horse, G::Child}, {MC::Horse, G::Adult}});
    mgr->SetMonsterModelMasterInfoList(models);
    // The Child row comes first and shares the category, so the generation has to be compared too.
    EXPECT_EQ(mgr->GetMonsterModelMasterInfo(MC::Horse, G::Adult).get(), At(models, 1));
}

// Setting a list swaps the shared pointer and leaves the old list untouched. Whoever still holds
// the old list or one of its records can go on reading it, so a reload does not invalidate records
// already handed out.
TEST_F(MonsterDataManagerTest, ANewSetReplacesTheListsAndOldHoldersKeepTheOldRecords) {
    auto first = MakeList<MonsterMasterInfo>({{.monsterID = 30, .name = "old"}});
    mgr->SetMonsterMasterInfoList(first);
    // Two kinds of holder are kept across the change: one for the whole list, one for a single
    // record.
    MasterList<MonsterMasterInfo> before = mgr->GetMonsterMasterInfoList();
    MasterRef<MonsterMasterInfo> held = mgr->GetMonsterMasterInfo(30);

    auto second = MakeList<MonsterMasterInfo>({{.monsterID = 30, .name = "new"}});
    mgr->SetMonsterMasterInfoList(second);
    // Compares the pointers, so this must be the very list that was set and not a copy.
    EXPECT_EQ(mgr->GetMonsterMasterInfoList(), second);
    // The id is the same in both lists. An answer remembered from the first list would still say
    // "old".
    EXPECT_EQ(mgr->GetMonsterMasterInfo(30)->name, "new");
    EXPECT_EQ(before, first);
    EXPECT_EQ((*before)[0]->name, "old");
    EXPECT_EQ(held->name, "old");

    // Removing the list makes the lookup answer null, but does not take the record away from its
    // holder.
    mgr->SetMonsterMasterInfoList(nullptr);
    EXPECT_EQ(mgr->GetMonsterMasterInfo(30), nullptr);
    EXPECT_EQ(held->name, "old");
}

// The list is shared with whoever set it; a holder that changes it anyway still gets scan answers.
TEST_F(MonsterDataManagerTest, AListChangedAfterItWasSetStillAnswersAsAScan) {
    auto list = MakeList<MonsterMasterInfo>({{.monsterID = 1, .name = "a"}});
    // Room for eight keeps the vector's storage in one place while the test adds records. The list
    // pointer and the address of its elements then stay the same, so neither reveals that the
    // contents have changed.
    list->reserve(8);
    mgr->SetMonsterMasterInfoList(list);
    list->push_back(std::make_shared<MonsterMasterInfo>(MonsterMasterInfo{.monsterID = 2}));
    // Record 2 was added after the list was set and must be found nonetheless.
    ASSERT_NE(mgr->GetMonsterMasterInfo(2), nullptr);
    // Puts a second record with id 1 in front of the first. The list is now b, a, 2, and a
    // position remembered from before would no longer point at the first match.
    list->insert(list->begin(),
                 std::make_shared<MonsterMasterInfo>(MonsterMasterInfo{.monsterID = 1, .name = "b"}));
    EXPECT_EQ(mgr->GetMonsterMasterInfo(1)->name, "b");

    // Null entries are skipped like records that match nothing.
    list->insert(list->begin(), nullptr);
    // The list is now null, b, a, 2. Setting the same list again must work with the empty entry in
    // front, and the first real match is still "b".
    mgr->SetMonsterMasterInfoList(list);
    EXPECT_EQ(mgr->GetMonsterMasterInfo(1)->name, "b");
}

TEST_F(MonsterDataManagerTest, IndexedLookupsAgreeWithAScanOnRandomLists) {
    // A fixed seed makes a failing trial repeatable. The standard defines the exact output of
    // mt19937, so the numbers do not depend on the library in use.
    std::mt19937 random(20240611);
    // Gives 0 to n - 1, so n must be above zero. The remainder is taken by hand because the
    // results of the standard distributions may differ between libraries.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Each trial sets fresh lists over those of the trial before, so answers carried over from old
    // lists would show up as well.
    for (int trial = 0; trial < 200; ++trial) {
        auto monsters = std::make_shared<std::vector<std::shared_ptr<MonsterMasterInfo>>>();
        auto tastes = std::make_shared<std::vector<std::shared_ptr<MonsterCategoryPreferenceMasterInfo>>>();
        auto sounds = std::make_shared<std::vector<std::shared_ptr<MonsterMotionSoundMasterInfo>>>();
        // From 0 to 39 records; a size of 0 tests lists that are set but empty.
        int size = pick(40);
        for (int i = 0; i < size; ++i) {
            // Ids run from -1 to 10. Twelve possible ids for up to 39 records make duplicates
            // common, and with them the question of which record comes first.
            monsters->push_back(
                std::make_shared<MonsterMasterInfo>(MonsterMasterInfo{.monsterID = pick(12) - 1}));
            // Three categories and three feed categories give nine possible pairs, so both
            // repeated and absent pairs are likely.
            tastes->push_back(
                std::make_shared<MonsterCategoryPreferenceMasterInfo>(MonsterCategoryPreferenceMasterInfo{
                    static_cast<eMonsterCategory>(pick(3)), static_cast<eFeedCategory>(pick(3))}));
            // Five fields with two values each give 32 keys. The last value is the position in the
            // list, which tells records with the same key apart.
            sounds->push_back(std::make_shared<MonsterMotionSoundMasterInfo>(MonsterMotionSoundMasterInfo{
                static_cast<eMonsterCategory>(pick(2)), static_cast<eMonsterModelCategory>(pick(2)),
                static_cast<eMonsterModelGeneration>(pick(2)), pick(2), pick(2), i}));
        }
        mgr->SetMonsterMasterInfoList(monsters);
        mgr->SetMonsterCategoryPreferenceMasterInfoList(tastes);
        mgr->SetMonsterMotionSoundMasterInfoList(sounds);
        // Goes past the stored range on both sides: -2, 11 and 12 are in no list, so both ways of
        // searching have to give null there.
        for (int id = -2; id < 13; ++id) {
            auto scan =
                master::FindFirst(monsters, [&](const MonsterMasterInfo& m) { return m.monsterID == id; });
            // Shared pointers compare by address, so a later record with the same id does not
            // pass. ASSERT ends the test at the first difference instead of reporting it again for
            // the following trials.
            ASSERT_EQ(mgr->GetMonsterMasterInfo(id), scan) << "trial " << trial << " id " << id;
        }
        // Category 3 is not generated above, so its answer must be empty. The same goes for feed
        // category 3 in the inner loop.
        for (int c = 0; c < 4; ++c) {
            auto category = static_cast<eMonsterCategory>(c);
            auto scan = master::FindAll(tastes, [&](const MonsterCategoryPreferenceMasterInfo& t) {
                return t.monsterCategory == category;
            });
            // Compares the two vectors element by element, so the order has to agree and not just
            // the set of records.
            ASSERT_EQ(mgr->GetMonsterCategoryPreferenceMasterInfoList(category), scan) << "trial " << trial;
            for (int f = 0; f < 4; ++f) {
                auto feed = static_cast<eFeedCategory>(f);
                auto first = master::FindFirst(tastes, [&](const MonsterCategoryPreferenceMasterInfo& t) {
                    return t.monsterCategory == category && t.feedCategory == feed;
                });
                // The lookup by pair is checked against the same list as the lookup by category,
                // so both keys are tested on identical data.
                ASSERT_EQ(mgr->GetMonsterCategoryPreferenceMasterInfo(category, feed), first)
                    << "trial " << trial;
            }
        }
        // The five lowest bits of the key give the five fields, so the loop visits all 32
        // combinations once. For example 21, binary 10101, means category 1, model category 0,
        // generation 1, state 0 and sub-state 1.
        for (int key = 0; key < 32; ++key) {
            auto c = static_cast<eMonsterCategory>(key & 1);
            auto mc = static_cast<eMonsterModelCategory>((key >> 1) & 1);
            auto g = static_cast<eMonsterModelGeneration>((key >> 2) & 1);
            int state = (key >> 3) & 1, sub = (key >> 4) & 1;
            auto scan = master::FindFirst(sounds, [&](const MonsterMotionSoundMasterInfo& s) {
                return s.monsterCategory == c && s.monsterModelCategory == mc && s.monsterGeneration == g &&
                       s.monsterMotionState == state && s.monsterMotionSubState == sub;
            });
            // For short lists most of the 32 keys have no record, so this compares null answers as
            // well as first matches.
            ASSERT_EQ(mgr->GetMonsterMotionSoundMasterInfo(c, mc, g, state, sub), scan) << "trial " << trial;
        }
    }
}

}  // namespace
