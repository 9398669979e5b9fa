/*
 * Checks how the monster master records are filled from JSON, how they copy and how they answer
 * lookups. Two input paths are exercised. In the mapped one, JsonWrapper turns text into a typed
 * record and missing keys keep the constructor values. In the flat one, InitWithJsonData reads
 * numbered keys such as activeSkillID_0 from a parsed tree and refuses the whole record if one is
 * missing or mistyped. FromJson feeds the first path and Tree the second. The tests share no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MonsterMasterInfo.h"
#include "data/MonsterModelMasterInfo.h"
#include "data/MonsterMoveMasterInfo.h"
#include "data/MonsterRarityMasterInfo.h"
#include "frame/JsonWrapper.h"

namespace {

using Flags = std::vector<bool>;
using Ints = std::vector<int>;

// A failed mapping is recorded with EXPECT and answered by a default T, so the calling test runs
// on and shows its own failures too. ASSERT cannot stand here: it returns without a value, which a
// function with a result does not allow.
template <class T>
T FromJson(const std::string& text) {
    auto result = JsonWrapper::ToObject<T>(text);
    EXPECT_TRUE(result.IsOk()) << result.Error();
    return result.IsOk() ? std::move(result).Value() : T{};
}

// The untyped counterpart of FromJson, for InitWithJsonData, which takes a parsed tree and not
// text. A parse error gives a null tree on top of the recorded failure.
nlohmann::json Tree(const std::string& text) {
    auto result = JsonWrapper::ToObject(text);
    EXPECT_TRUE(result.IsOk()) << result.Error();
    return result.IsOk() ? std::move(result).Value() : nlohmann::json{};
}

// The three optional lists start absent, which is a different state from an empty list or one
// filled with false. Later tests rely on it to tell whether a reader or a copy touched them.
TEST(MonsterMasterInfoTest, ConstructorsGiveTheDocumentedDefaults) {
    MonsterMasterInfo monster;
    // The first active slot starts at 0, not at -1 like the other slots. Both lists have six
    // entries from the start, which is why a shorter source leaves a tail behind in the CopyTo
    // test.
    EXPECT_EQ(monster.activeSkillIDList, (Ints{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(monster.passiveSkillIDList, (Ints{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(monster.techniqueAptitudeIDList, Flags(15, false));
    EXPECT_FALSE(monster.activeSkillLockList.has_value());
    EXPECT_FALSE(monster.passiveSkillLockList.has_value());
    EXPECT_FALSE(monster.limitOverIncentiveParamList.has_value());

    EXPECT_EQ(ActiveSkillMasterInfo{}.spdRate, 100);
    EXPECT_EQ(ActiveSkillEffectMasterInfo{}.effectParamList, Ints(12, 0));
}

// The mapping overwrites only the fields whose keys it finds, so spdRate stays 100 and does not
// drop to 0 when the text omits it. Keys the record does not know are skipped without an error.
TEST(MonsterMasterInfoTest, MissingKeysKeepTheConstructorValues) {
    auto monster = FromJson<MonsterMasterInfo>(R"({"monsterID": 7, "unknownKey": [1, 2]})");
    EXPECT_EQ(monster.monsterID, 7);
    EXPECT_FALSE(monster.activeSkillLockList.has_value());
    EXPECT_EQ(monster.activeSkillIDList, (Ints{0, -1, -1, -1, -1, -1}));

    EXPECT_EQ(FromJson<ActiveSkillMasterInfo>(R"({"activeSkillID": 3, "apCost": 9})").spdRate, 100);
    EXPECT_EQ(FromJson<ActiveSkillEffectMasterInfo>(R"({"activeSkillEffectID": 31})").effectParamList,
              Ints(12, 0));
}

TEST(MonsterMasterInfoTest, ListsEnumsAndFlagsMapFromTheirJsonForms) {
    // The lock list mixes both JSON forms of a flag. 2 reads as true just as 1 does, so [1, 0, 2,
    // false, true, 0] becomes true, false, true, false, true, false. Enums arrive as their integer
    // values, for instance 6 for Cat.
    auto monster = FromJson<MonsterMasterInfo>(R"({
        "monsterCategory": 6, "rarity": 5, "element": 4, "growthParam0": 1.05,
        "activeSkillLockList": [1, 0, 2, false, true, 0],
        "techniqueAptitudeIDList": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1],
        "limitOverIncentiveParamList": [2, 0, 412, 14]})");
    EXPECT_EQ(monster.monsterCategory, eMonsterCategory::Cat);
    EXPECT_EQ(monster.rarity, eMonsterRarity::ULegendary);
    EXPECT_EQ(monster.element, eElement::Earth);
    EXPECT_FLOAT_EQ(monster.growthParam0, 1.05f);
    EXPECT_EQ(monster.activeSkillLockList, (Flags{true, false, true, false, true, false}));
    EXPECT_TRUE(monster.techniqueAptitudeIDList[0]);
    EXPECT_TRUE(monster.techniqueAptitudeIDList[14]);
    EXPECT_EQ(monster.limitOverIncentiveParamList, (Ints{2, 0, 412, 14}));

    // A monster master is also written inside the stored player record: it must read back as it was.
    auto again = FromJson<MonsterMasterInfo>(JsonWrapper::ToJson(monster));
    // The written texts are compared, so every field that is written takes part without being
    // listed here.
    EXPECT_EQ(JsonWrapper::ToJson(again), JsonWrapper::ToJson(monster));
    // An absent lock list must come back absent. If it came back filled, CopyTo would overwrite
    // the target's locks with it.
    EXPECT_FALSE(FromJson<MonsterMasterInfo>(JsonWrapper::ToJson(MonsterMasterInfo{})).activeSkillLockList);
}

TEST(MonsterMasterInfoTest, CopyToCopiesScalarsAndCopiesListsIntoTheTarget) {
    MonsterMasterInfo source;
    source.monsterID = 12;
    source.name = "テスト";
    source.growthParam1 = 1.5f;
    source.limitOverIncentiveGut = 9;
    source.activeSkillIDList = {5, 6};
    // Only the passive locks are set and the active ones stay absent, so each case below covers a
    // copied list and a skipped one.
    source.passiveSkillLockList = Flags{true, true};
    source.limitOverIncentiveParamList = Ints{1, 2, 3, 4};

    struct Case {
        const char* what;
        std::optional<Flags> targetActiveLocks;
        std::optional<Flags> targetPassiveLocks;
        std::optional<Flags> wantActiveLocks;
        std::optional<Flags> wantPassiveLocks;
    };
    // Entries are copied by index over what the target holds: {true, true} over {false, false,
    // false, true} gives {true, true, false, true}, and over {false} the target grows to two
    // entries.
    const Case cases[] = {
        // The source has no active lock list: the target keeps whatever it had, none included.
        {"target without lists", std::nullopt, std::nullopt, std::nullopt, Flags{true, true}},
        {"longer target keeps its tail", Flags{false, false, true}, Flags{false, false, false, true},
         Flags{false, false, true}, Flags{true, true, false, true}},
        {"shorter target grows", Flags{true}, Flags{false}, Flags{true}, Flags{true, true}},
    };
    for (const Case& c : cases) {
        // A fresh target per case keeps the lists of one case from showing up as the tail of the
        // next.
        MonsterMasterInfo target;
        target.activeSkillLockList = c.targetActiveLocks;
        target.passiveSkillLockList = c.targetPassiveLocks;
        source.CopyTo(target);
        EXPECT_EQ(target.activeSkillLockList, c.wantActiveLocks) << c.what;
        EXPECT_EQ(target.passiveSkillLockList, c.wantPassiveLocks) << c.what;
        // Two entries over the target's default six: the tail stays.
        EXPECT_EQ(target.activeSkillIDList, (Ints{5, 6, -1, -1, -1, -1})) << c.what;
        EXPECT_EQ(target.limitOverIncentiveParamList, (Ints{1, 2, 3, 4})) << c.what;
        EXPECT_EQ(target.monsterID, 12);
        EXPECT_EQ(target.name, "テスト");
        EXPECT_FLOAT_EQ(target.growthParam1, 1.5f);
        EXPECT_EQ(target.limitOverIncentiveGut, 9);
    }

    // The copy is deep: changing the target leaves the source alone.
    MonsterMasterInfo target;
    source.CopyTo(target);
    (*target.passiveSkillLockList)[0] = false;
    EXPECT_TRUE((*source.passiveSkillLockList)[0]);
}

// Builds a full record in the flat form. The object stays open until the return, so an override
// must start with a comma, and it lands behind the good keys.
std::string FlatMonster(const std::string& override = "") {
    std::string text = R"({"monsterID": 30, "name": "ヒバナコロ", "description": "説明", "monsterCategory": 0,
        "monsterSubCategory": 1, "modelID": 10001, "modelName": "wo_ch0001", "rarity": 0, "subRarity": 0,
        "personalityID": 1, "movePower": 70, "moveCostID": 1, "maxLevel": 20, "element": 1, "cost": 2,
        "baseHP": 56, "baseAP": 12, "baseAtk": 16, "baseDef": 12, "baseSpd": 16, "baseWis": 11, "baseGut": 14,
        "growthParam0": 1.0939, "growthParam1": 1.01,
        "limitOverIncentiveHP": 10, "limitOverIncentiveAP": 2, "limitOverIncentiveAtk": 3,
        "limitOverIncentiveDef": 3, "limitOverIncentiveSpd": 2, "limitOverIncentiveWis": 3,
        "limitOverIncentiveGut": 2)";
    // Only slot 0 gets real ids, 101 and 21. Its active lock is 2 and not 1, so the reader has to
    // turn any non-zero integer into true.
    for (int i = 0; i < 6; ++i) {
        text += ", \"activeSkillID_" + std::to_string(i) + "\": " + std::to_string(i == 0 ? 101 : -1);
        text += ", \"activeSkillLock_" + std::to_string(i) + "\": " + std::to_string(i == 0 ? 2 : 0);
        text += ", \"passiveSkillID_" + std::to_string(i) + "\": " + std::to_string(i == 0 ? 21 : -1);
        text += ", \"passiveSkillLock_" + std::to_string(i) + "\": 0";
    }
    // Aptitude 1 alone is set, so a reader that shifts the index by one fails the check on entry
    // 1.
    for (int i = 0; i < 15; ++i)
        text += ", \"techniqueAptitudeID_" + std::to_string(i) + "\": " + std::to_string(i == 1 ? 1 : 0);
    // Each value equals its index, so the expected list 0, 1, 2, 3 also proves the order.
    for (int i = 0; i < 4; ++i)
        text += ", \"limitOverIncentiveParam_" + std::to_string(i) + "\": " + std::to_string(i);
    return text + override + "}";
}

TEST(MonsterMasterInfoTest, FlatReaderFillsEveryFieldFromNumberedKeys) {
    MonsterMasterInfo monster;
    ASSERT_TRUE(monster.InitWithJsonData(Tree(FlatMonster())));
    EXPECT_EQ(monster.monsterID, 30);
    EXPECT_EQ(monster.name, "ヒバナコロ");
    EXPECT_EQ(monster.modelName, "wo_ch0001");
    EXPECT_EQ(monster.element, eElement::Fire);
    EXPECT_FLOAT_EQ(monster.growthParam0, 1.0939f);
    EXPECT_EQ(monster.activeSkillIDList, (Ints{101, -1, -1, -1, -1, -1}));
    EXPECT_EQ(monster.passiveSkillIDList, (Ints{21, -1, -1, -1, -1, -1}));
    // A lock whose integer is 2 reads as true; an aptitude of 0 as false.
    EXPECT_EQ(monster.activeSkillLockList, (Flags{true, false, false, false, false, false}));
    EXPECT_EQ(monster.passiveSkillLockList, Flags(6, false));
    EXPECT_FALSE(monster.techniqueAptitudeIDList[0]);
    EXPECT_TRUE(monster.techniqueAptitudeIDList[1]);
    EXPECT_EQ(monster.limitOverIncentiveParamList, (Ints{0, 1, 2, 3}));
    EXPECT_EQ(monster.limitOverIncentiveGut, 2);
}

TEST(MonsterMasterInfoTest, FlatReaderRefusesAMissingOrMistypedKeyAndChangesNothing) {
    // Duplicate keys: the parsed tree keeps the last one, so these replace good values.
    const char* faults[] = {
        R"(, "techniqueAptitudeID_14": "yes")",
        R"(, "monsterID": 1.5)",
        R"(, "growthParam1": "fast")",
        R"(, "limitOverIncentiveParam_3": null)",
    };
    for (const char* fault : faults) {
        MonsterMasterInfo monster;
        // 99 differs from the default 0 and from the 30 in the text. In three of the four faults
        // monsterID itself is valid, so a reader that stored keys as it went would turn 99 into
        // 30; it has to check the whole record first.
        monster.monsterID = 99;
        EXPECT_FALSE(monster.InitWithJsonData(Tree(FlatMonster(fault)))) << fault;
        EXPECT_EQ(monster.monsterID, 99) << fault;
        EXPECT_FALSE(monster.activeSkillLockList.has_value()) << fault;
    }
    std::string missing = FlatMonster();
    // The 14 characters removed are the key, its value and the comma, which leaves valid JSON that
    // lacks just this key.
    missing.replace(missing.find("\"baseGut\": 14,"), 14, "");
    MonsterMasterInfo monster;
    EXPECT_FALSE(monster.InitWithJsonData(Tree(missing)));
    // A tree whose root is an array is refused as well, and monsterID keeps its default through
    // both refusals.
    EXPECT_FALSE(monster.InitWithJsonData(Tree("[]")));
    EXPECT_EQ(monster.monsterID, 0);
}

TEST(MonsterMasterInfoTest, RarityFlatReaderTakesThePriceFactorAsAWholeNumber) {
    // Left without its closing brace so that the second reading can append a duplicate key. The
    // level and cost parameters may be whole or fractional, as 5 and 3.4 show, but
    // composePriceParam must be whole: 3 is taken and 2.5 makes the reader refuse the record.
    std::string text = R"({"rarity": 2, "subRarity": 1, "activeSkillSlotNum": 3, "passiveSkillSlotNum": 2,
        "expParam_0": 3.4, "expParam_1": 5, "expParam_2": 0, "costParam_0": 2, "costParam_1": 4.5,
        "costParam_2": 0, "composeExp": 45, "composePriceParam": 3, "sellPrice": 1000, "sellRing": 3,
        "limitOverIncentiveType_0": 5, "limitOverIncentiveType_1": 1, "limitOverIncentiveType_2": 0,
        "limitOverIncentiveType_3": 4, "limitOverEvolutionBonusType": 4, "limitOverEvolutionBonusNum": 5)";
    MonsterRarityMasterInfo rarity;
    ASSERT_TRUE(rarity.InitWithJsonData(Tree(text + "}")));
    EXPECT_EQ(rarity.rarity, eMonsterRarity::SRare);
    EXPECT_FLOAT_EQ(rarity.expParam_0, 3.4f);
    EXPECT_FLOAT_EQ(rarity.costParam_1, 4.5f);
    EXPECT_FLOAT_EQ(rarity.composePriceParam, 3.0f);
    // The suffix of the key is the position in the list: 5, 1, 0 and 4 become StatusUp,
    // AddActiveSkillSlot, CostDown and AddPassiveSkill.
    EXPECT_EQ(
        rarity.limitOverIncentiveTypeList,
        (std::vector<eMonsterLimitOverIncentiveType>{
            eMonsterLimitOverIncentiveType::StatusUp, eMonsterLimitOverIncentiveType::AddActiveSkillSlot,
            eMonsterLimitOverIncentiveType::CostDown, eMonsterLimitOverIncentiveType::AddPassiveSkill}));
    EXPECT_EQ(rarity.limitOverEvolutionBonusType, eObjectType::Ring);

    MonsterRarityMasterInfo fractional;
    EXPECT_FALSE(fractional.InitWithJsonData(Tree(text + R"(, "composePriceParam": 2.5})")));
    // The incentive keys are good here, so an empty list shows that nothing was stored before the
    // refusal.
    EXPECT_TRUE(fractional.limitOverIncentiveTypeList.empty());
}

TEST(MonsterMasterInfoTest, EffectFlatReaderLeavesTheHitEffectsAlone) {
    std::string text =
        R"({"activeSkillEffectID": 4271, "activeSkillID": 427, "effectType": 7, "targetType": 0)";
    for (int i = 0; i < 12; ++i)
        text += ", \"effectParam_" + std::to_string(i) + "\": " + std::to_string(i * 10);
    ActiveSkillEffectMasterInfo effect;
    // No key of the text names hitVFX_1, so a value set beforehand must outlast the reading. A
    // reader that began by resetting the record would lose it.
    effect.hitVFX_1 = eBattleEffect::FireHit;
    ASSERT_TRUE(effect.InitWithJsonData(Tree(text + "}")));
    EXPECT_EQ(effect.activeSkillEffectID, 4271);
    EXPECT_EQ(effect.effectType, eActiveSkillEffectType::RandomSkill);
    EXPECT_EQ(effect.effectParamList, (Ints{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    EXPECT_EQ(effect.hitVFX_1, eBattleEffect::FireHit);

    ActiveSkillEffectMasterInfo partial;
    // Only one of the twelve effectParam keys is present, so the record is refused and its id
    // stays at 0 although the text gives 1.
    EXPECT_FALSE(
        partial.InitWithJsonData(Tree(R"({"activeSkillEffectID": 1, "activeSkillID": 1, "effectType": 0,
        "targetType": 0, "effectParam_0": 5})")));
    EXPECT_EQ(partial.activeSkillEffectID, 0);
}

TEST(MonsterMasterInfoTest, TerrainTablesAnswerEveryIndex) {
    MonsterMoveCostMasterInfo cost;
    cost.moveCost01 = 1;
    cost.moveCost09 = 9;
    cost.moveCost18 = 18;
    MonsterMoveDamageMasterInfo damage;
    damage.moveDamage01 = 25;
    damage.moveDamage14 = 10;
    damage.moveDamage18 = 100;
    struct Case {
        std::uint32_t gid;
        int cost;
        float rate;
    };
    // The index counts from 0 while the fields count from 01, so gid 8 reads moveCost09. Damage is
    // held in percent and answered as a fraction: 25 gives 0.25. From gid 18 on there is no field,
    // and the answers are COST_MAX and a rate of 0. 4294967295 catches a conversion to a signed
    // index, which would become -1 and slip past an upper bound.
    for (Case c : {Case{0, 1, 0.25f}, Case{8, 9, 0.0f}, Case{13, 0, 0.1f}, Case{17, 18, 1.0f},
                   Case{18, 65535, 0.0f}, Case{4294967295u, 65535, 0.0f}}) {
        EXPECT_EQ(cost.GetMoveCost(c.gid), c.cost) << c.gid;
        EXPECT_FLOAT_EQ(damage.GetMoveDamageRate(c.gid), c.rate) << c.gid;
    }
    EXPECT_EQ(MonsterMoveCostMasterInfo::COST_MAX, 65535);
}

TEST(MonsterMasterInfoTest, ViewRecordOffersItsTriplesInXYZOrder) {
    auto view = FromJson<MonsterDescriptionViewMasterInfo>(R"({
        "monsterPositionX": 1, "monsterPositionY": 2, "monsterPositionZ": 3,
        "monsterRotationX": 4, "monsterRotationY": 5, "monsterRotationZ": 6,
        "monsterScaleX": 7, "monsterScaleY": 8, "monsterScaleZ": 9,
        "cameraPositionX": 10, "cameraPositionY": 11, "cameraPositionZ": 12,
        "cameraRotationX": 13, "cameraRotationY": 14, "cameraRotationZ": 15})");
    // The keys hold 1 to 15 in the order of the getters, three to a triple, so the running count
    // catches swapped axes as well as swapped triples. Small whole numbers are exact as floats,
    // which allows EXPECT_EQ.
    float expected = 1.0f;
    for (engine::Vector3 v : {view.GetMonsterPosition(), view.GetMonsterRotation(), view.GetMonsterScale(),
                              view.GetCameraPosition(), view.GetCameraRotation()}) {
        EXPECT_EQ(v.x, expected);
        EXPECT_EQ(v.y, expected + 1);
        EXPECT_EQ(v.z, expected + 2);
        expected += 3;
    }
}

}  // namespace
