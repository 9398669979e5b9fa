/*
 * Tests the way of the monster master reply from its JSON text through GetMastMonsterInfoResponse
 * into the setters of MonsterDataManager, and then the demo data set itself. The first tests feed
 * small replies and pin what absent, empty, null and unmappable members do to the manager's lists
 * and to the log. The later ones read Monster.json: one compares each key with the record mapped
 * from it, the other loads the set and lets CrossReferences look up the ids its records name. The
 * manager is a singleton shared by these tests, so the fixture clears it around each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/MonsterDataManager.h"
#include "data/MonsterTestSupport.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/DevData.h"
#include "support/LogCapture.h"

// The fixtures name only the fields that matter to a case; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The reply's members in record order.
const std::vector<std::string> kMembers = {
    "activeSkillEffectMasterInfoList",
    "activeSkillGrowthMasterInfoList",
    "activeSkillMasterInfoList",
    "monsterBuffMasterInfoList",
    "monsterCategoryPreferenceMasterInfoList",
    "monsterCompositionResultMasterInfoList",
    "monsterDescriptionViewMasterInfoList",
    "monsterEvolutionMasterInfoList",
    "monsterEvolutionMaterialMasterInfoList",
    "monsterEvolutionViewMasterInfoList",
    "monsterFeedPreferenceMasterInfoList",
    "monsterMasterInfoList",
    "monsterModelMasterInfoList",
    "monsterMotionSoundMasterInfoList",
    "monsterMoveCostMasterInfoList",
    "monsterMoveDamageMasterInfoList",
    "monsterPersonalityMasterInfoList",
    "monsterRarityMasterInfoList",
    "monsterRarityLevelUpExpMasterInfoList",
    "monsterRarityCostDownBuddyExpMasterInfoList",
    "passiveSkillEffectMasterInfoList",
    "passiveSkillGrowthMasterInfoList",
    "passiveSkillMasterInfoList",
};

std::string ReadMonsterSet() {
    return ReadDevData("master/Monster.json");
}

// Clears the manager before and after each test. The singleton outlives the fixture, so a list
// left by one test could otherwise hide a missing one in the next, or reach other tests of the
// same program.
class MonsterMasterSetTest : public ::testing::Test {
protected:
    void SetUp() override { monster_test::ClearMonsterData(); }
    void TearDown() override { monster_test::ClearMonsterData(); }

    MonsterDataManager* mgr = MonsterDataManager::Instance();
};

TEST_F(MonsterMasterSetTest, AReplyWithoutMembersWarnsForEachInRecordOrderAndLeavesNoList) {
    // A list is in place beforehand, so the nulls below prove that a reply without the member
    // removes what was loaded, and does not merely leave an empty manager empty.
    mgr->SetMonsterMasterInfoList(MakeList<MonsterMasterInfo>({{.monsterID = 1}}));
    LogCapture logs;
    ASSERT_TRUE(SetMastMonsterInfo(R"({"Error": 0})"));
    EXPECT_EQ(mgr->GetMonsterMasterInfoList(), nullptr);
    EXPECT_EQ(mgr->GetMonsterMasterInfo(1), nullptr);
    // The warnings are compared only while Debug is enabled. The log is compared as a whole list,
    // so a missing, an extra or a reordered warning fails.
    if (Debug::IsEnable()) {
        std::vector<std::string> expected;
        for (const std::string& key : kMembers) expected.push_back(key + " is null.");
        EXPECT_EQ(logs.Lines(), expected);
    }
}

TEST_F(MonsterMasterSetTest, EachMemberReachesItsSetterAsTheVeryListOfTheReply) {
    // Covers the four states of a member: filled, empty, null and, for the rest, not there at all.
    auto response = JsonWrapper::ToObject<GetMastMonsterInfoResponse>(R"({"Error": 0,
        "monsterMasterInfoList": [{"monsterID": 30}],
        "monsterEvolutionViewMasterInfoList": [{"monsterDescriptionViewID": 101, "monsterModelCategory": 2}],
        "monsterDescriptionViewMasterInfoList": [],
        "passiveSkillMasterInfoList": null})");
    ASSERT_TRUE(response.IsOk()) << response.Error();
    LogCapture logs;
    ApplyMastMonsterInfo(*response);
    // These compare the list pointers and not the records: the manager must hold the reply's own
    // list, not a copy with equal content.
    EXPECT_EQ(mgr->GetMonsterMasterInfoList(), response->monsterMasterInfoList);
    EXPECT_EQ(mgr->GetMonsterEvolutionViewMasterInfoList(), response->monsterEvolutionViewMasterInfoList);
    // The record in the reply names category 2 and no generation, so finding it under Horse and
    // Adult also shows which generation a missing key stands for.
    EXPECT_EQ(
        mgr->GetMonsterEvolutionViewMasterInfo(eMonsterModelCategory::Horse, eMonsterModelGeneration::Adult)
            ->monsterDescriptionViewID,
        101);
    // An empty list is a list; null is absent.
    ASSERT_NE(mgr->GetMonsterDescriptionViewMasterInfoList(), nullptr);
    EXPECT_TRUE(mgr->GetMonsterDescriptionViewMasterInfoList()->empty());
    EXPECT_EQ(mgr->GetPassiveSkillMasterInfoList(), nullptr);
    if (Debug::IsEnable()) {
        // 23 members less the three that hold a list, the empty one included, leave 20 warnings.
        // The null member is one of the 20.
        EXPECT_EQ(logs.Lines().size(), 20u);
        EXPECT_TRUE(logs.Contains("passiveSkillMasterInfoList is null."));
        EXPECT_FALSE(logs.Contains("monsterMasterInfoList is null."));
        EXPECT_FALSE(logs.Contains("monsterDescriptionViewMasterInfoList is null."));
    }
}

TEST_F(MonsterMasterSetTest, AReplyThatDoesNotMapChangesNothing) {
    // The list is also held here, so the check in the loop can tell this very list from a new one
    // with equal records.
    auto kept = MakeList<MonsterMasterInfo>({{.monsterID = 1}});
    mgr->SetMonsterMasterInfoList(kept);
    // The replies fail at different depths, among them a field of the wrong type inside a record,
    // text cut off after a key, and a number where a list belongs. The mapping has to fail before
    // any setter runs, or the manager would be left with parts of two sets.
    for (const char* text :
         {R"({"Error": 0, "monsterMasterInfoList": [{"monsterID": "one"}]})",
          R"({"Error": 0, "monsterMasterInfoList": )", "", R"({"monsterMasterInfoList": 5})"}) {
        LogCapture logs;
        EXPECT_FALSE(SetMastMonsterInfo(text)) << text;
        EXPECT_EQ(mgr->GetMonsterMasterInfoList(), kept) << text;
        if (Debug::IsEnable()) {
            // A failed reply logs one line. The warnings for null members must not follow it,
            // since nothing was applied.
            EXPECT_EQ(logs.Lines().size(), 1u) << text;
        }
    }
}

// --- The demo set ---------------------------------------------------------------------------------

// Every key and value of every record in the file must come back from the mapped record: a key
// the record lacks, or a value it cannot hold, would be lost silently on load.
void ExpectSameValue(const nlohmann::json& want, const nlohmann::json& got, const std::string& where,
                     std::vector<std::string>& faults) {
    // Fields stored as float do not give back the decimal of the file exactly, so numbers get a
    // tolerance: 1e-6 for sizes up to 1, and a millionth of the value above that, for instance
    // 0.0002 at 200. A number that comes back as a boolean does not enter this branch and ends in
    // the last one, as a fault.
    if (want.is_number() && got.is_number()) {
        double w = want.get<double>(), g = got.get<double>();
        if (std::fabs(w - g) > 1e-6 * std::max(1.0, std::fabs(w)))
            faults.push_back(where + ": " + want.dump() + " read as " + got.dump());
    } else if (want.is_boolean() && got.is_boolean()) {
        if (want != got) faults.push_back(where + ": " + want.dump() + " read as " + got.dump());
    } else if (want.is_array() && got.is_array()) {
        // Lists of different length are reported whole and left at once, since the loop below
        // indexes both by the length of the first.
        if (want.size() != got.size()) {
            faults.push_back(where + ": " + want.dump() + " read as " + got.dump());
            return;
        }
        // Each entry goes through the same rules again with its index added to the path, so a
        // fault names the exact place, such as monsterMasterInfoList[3].activeSkillIDList[0].
        for (std::size_t i = 0; i < want.size(); ++i)
            ExpectSameValue(want[i], got[i], where + "[" + std::to_string(i) + "]", faults);
    } else if (want != got) {
        // Strings, nulls and pairs of different kinds end here and must be equal.
        faults.push_back(where + ": " + want.dump() + " read as " + got.dump());
    }
}

TEST_F(MonsterMasterSetTest, DemoSetMapsEveryKeyOfEveryRecord) {
    std::string text = ReadMonsterSet();
    // Without this check a missing file would surface as a parse error further down and hide the
    // real cause.
    ASSERT_FALSE(text.empty()) << "devdata/master/Monster.json is missing";
    auto raw = JsonWrapper::ToObject(text);
    ASSERT_TRUE(raw.IsOk()) << raw.Error();
    auto response = JsonWrapper::ToObject<GetMastMonsterInfoResponse>(text);
    ASSERT_TRUE(response.IsOk()) << response.Error();
    // The text takes two routes that meet in the comparison: parsed as it stands, and mapped to
    // the reply and written out again. A key the records do not take over is present in the first
    // tree and gone from the second.
    auto written = JsonWrapper::ToObject(JsonWrapper::ToJson(*response));
    ASSERT_TRUE(written.IsOk());

    std::vector<std::string> faults;
    for (const std::string& member : kMembers) {
        const nlohmann::json& records = (*raw)[member];
        const nlohmann::json& mapped = (*written)[member];
        // An absent or empty list is a fault of its own. The loop below would have nothing to
        // compare, and the member would pass unseen.
        if (!records.is_array() || records.empty()) {
            faults.push_back(member + ": missing or empty in the file");
            continue;
        }
        // Records are paired by index, which needs the mapping to keep their order. The comparison
        // runs from the file to the record only, so a field that the record has and the file omits
        // is no fault.
        for (std::size_t i = 0; i < records.size(); ++i)
            for (const auto& [key, value] : records[i].items()) {
                std::string where = member + "[" + std::to_string(i) + "]." + key;
                if (!mapped[i].contains(key))
                    faults.push_back(where + ": the record has no such field");
                else
                    ExpectSameValue(value, mapped[i][key], where, faults);
            }
    }
    // front() is evaluated only when the check fails, because gtest skips the streamed text
    // otherwise. With no faults there would be no first element to read.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

// Every id that a record of the set names, and every table a monster's rules need, is in the set.
class CrossReferences {
public:
    // The set must already be loaded, because the checks dereference the manager's lists without
    // testing them for null. The manager is borrowed and not freed here.
    explicit CrossReferences(MonsterDataManager* mgr) : m(mgr) {}

    // Faults are gathered instead of asserted, so one run can list many broken references, in the
    // form "monsterMasterInfoList[monsterID=30].moveCostID = 1: no move cost". The wide value type
    // takes ids as well as list sizes.
    void Fault(const std::string& record, const std::string& key, long long value, const char* why) {
        faults.push_back(record + "." + key + " = " + std::to_string(value) + ": " + why);
    }

    // The fault is filed under the record that holds the id, because the missing skill has no
    // record to name. Monsters, limit-over steps and effects all use this.
    void CheckActiveSkill(const std::string& record, const std::string& key, int id) {
        if (!m->GetActiveSkillMasterInfo(id)) Fault(record, key, id, "no active skill");
    }
    void CheckPassiveSkill(const std::string& record, const std::string& key, int id) {
        if (!m->GetPassiveSkillMasterInfo(id)) Fault(record, key, id, "no passive skill");
    }

    // Takes one monster after another and follows its ids into the skill, rarity, personality,
    // terrain and model tables. A missing target is noted and the other checks go on, so one
    // monster can add several faults.
    void CheckMonsters() {
        for (const auto& monster : *m->GetMonsterMasterInfoList()) {
            std::string r = "monsterMasterInfoList[monsterID=" + std::to_string(monster->monsterID) + "]";
            for (std::size_t i = 0; i < monster->activeSkillIDList.size(); ++i) {
                int id = monster->activeSkillIDList[i];
                // A slot with 0 or -1 holds no skill, as in the default list, and has nothing to
                // look up.
                if (id <= 0) continue;
                std::string key = "activeSkillIDList[" + std::to_string(i) + "]";
                CheckActiveSkill(r, key, id);
                // The skill is looked up again because CheckActiveSkill only reports. A missing
                // one is already noted there, and the null test keeps it from being dereferenced
                // here. The skill's technique is the index into the monster's aptitude flags.
                auto skill = m->GetActiveSkillMasterInfo(id);
                if (skill && !monster->techniqueAptitudeIDList[static_cast<int>(skill->techniqueType)])
                    Fault(r, key, id, "a skill of a technique the monster cannot learn");
            }
            for (std::size_t i = 0; i < monster->passiveSkillIDList.size(); ++i)
                if (monster->passiveSkillIDList[i] > 0)
                    CheckPassiveSkill(r, "passiveSkillIDList[" + std::to_string(i) + "]",
                                      monster->passiveSkillIDList[i]);
            // The loops above accept lists of any length, so the size needs a check of its own.
            if (monster->activeSkillIDList.size() != 6 || monster->passiveSkillIDList.size() != 6)
                Fault(r, "activeSkillIDList", monster->activeSkillIDList.size(),
                      "skill lists need six entries");

            auto rarity = m->GetMonsterRarityMasterInfo(monster->rarity, monster->subRarity);
            if (!rarity) {
                // Rarity rows are keyed by the pair, so a miss reports both in one number: rarity
                // 2 with subRarity 1 shows as 201.
                Fault(r, "rarity/subRarity", static_cast<int>(monster->rarity) * 100 + monster->subRarity,
                      "no rarity");
            } else {
                // This check needs the rarity row, since the kind of each limit-over step stands
                // there and not in the monster.
                CheckLimitOver(r, *monster, *rarity);
                // The explicit table covers every level up to a full limit-over.
                for (int level = 1; level < monster->maxLevel + 20; ++level)
                    if (!m->GetMonsterRarityLevelUpExpMasterInfo(monster->rarity, monster->subRarity,
                                                                 level)) {
                        // With a maxLevel of 20 the loop asks for levels 1 to 39 and not for 40,
                        // the last one. The first gap ends it, so a missing table gives one fault
                        // per monster and not dozens.
                        Fault(r, "maxLevel", monster->maxLevel, "a level without a level-up row");
                        break;
                    }
            }
            // A personality names a second one, which must exist too. That fault is filed under
            // the personality's own record and comes up again for each monster that shares it.
            auto personality = m->GetMonsterPersonalityMasterInfo(monster->personalityID);
            if (!personality)
                Fault(r, "personalityID", monster->personalityID, "no personality");
            else if (!m->GetMonsterPersonalityMasterInfo(personality->temporaryPersonalityID))
                Fault("monsterPersonalityMasterInfoList[personalityID=" +
                          std::to_string(personality->personalityID) + "]",
                      "temporaryPersonalityID", personality->temporaryPersonalityID, "no personality");
            // The same moveCostID leads into both terrain tables, so each of them needs a row for
            // it.
            if (!m->GetMonsterMoveCostMasterInfo(monster->moveCostID))
                Fault(r, "moveCostID", monster->moveCostID, "no move cost");
            if (!m->GetMonsterMoveDamageMasterInfo(monster->moveCostID))
                Fault(r, "moveCostID", monster->moveCostID, "no move damage");
            CheckModel(r, *monster);
        }
    }

    // Reads two lists side by side: the rarity tells what kind of reward each of the four steps
    // gives, and the monster gives the parameter for it.
    void CheckLimitOver(const std::string& r, const MonsterMasterInfo& monster,
                        const MonsterRarityMasterInfo& rarity) {
        // The optional is tested before its size is read, and both sizes before the loop, which
        // indexes 0 to 3 in each list. On a mismatch the steps cannot be paired, so one fault
        // covers them all.
        if (rarity.limitOverIncentiveTypeList.size() != 4 || !monster.limitOverIncentiveParamList ||
            monster.limitOverIncentiveParamList->size() != 4) {
            Fault(r, "limitOverIncentiveParamList", 0, "needs one entry per limit-over step, as its rarity");
            return;
        }
        for (int step = 0; step < 4; ++step) {
            int param = (*monster.limitOverIncentiveParamList)[step];
            std::string key = "limitOverIncentiveParamList[" + std::to_string(step) + "]";
            // The step type decides what the integer means: an id in the active or the passive
            // skill table, or an amount for CostDown.
            switch (rarity.limitOverIncentiveTypeList[step]) {
                case eMonsterLimitOverIncentiveType::AddActiveSkill:
                    CheckActiveSkill(r, key, param);
                    break;
                case eMonsterLimitOverIncentiveType::AddPassiveSkill:
                    CheckPassiveSkill(r, key, param);
                    break;
                case eMonsterLimitOverIncentiveType::CostDown:
                    // The cost must stay above zero after the reduction. For a cost of 2 only 1
                    // passes, and for a cost of 1 nothing does.
                    if (param <= 0 || param >= monster.cost) Fault(r, key, param, "not a cost reduction");
                    break;
                // The other types, such as StatusUp, put no demand on the parameter here.
                default:
                    break;
            }
        }
    }

    // Model names are "{category}_{generation}{number:D4}".
    void CheckModel(const std::string& r, const MonsterMasterInfo& monster) {
        // The position in the list is cast to the enum value below, so "hr" at index 2 is Horse.
        // Reordering the entries would send names to the records of another model; the same holds
        // for the generations.
        static const std::vector<std::string> categories = {"wo", "bd", "hr", "bf", "dr",
                                                            "wv", "hm", "hf", "hb"};
        static const std::vector<std::string> generations = {"ad", "ch"};
        const std::string& name = monster.modelName;
        // -1 stands for no match and has to be ruled out before the casts.
        int category = -1, generation = -1;
        for (int i = 0; i < static_cast<int>(categories.size()); ++i)
            if (name.compare(0, 2, categories[i]) == 0) category = i;
        // Nine characters are two for the category, an underscore, two for the generation and four
        // digits. Any other length leaves generation at -1, so the test below stops before it
        // reads name[2].
        for (int i = 0; i < 2; ++i)
            if (name.size() == 9 && name.compare(3, 2, generations[i]) == 0) generation = i;
        // From position 5 on only digits may follow. "wo_ch0001" gives category 0 and generation
        // 1; its number 0001 is checked for form but takes no part in the lookups.
        if (category < 0 || generation < 0 || name[2] != '_' ||
            name.find_first_not_of("0123456789", 5) != std::string::npos) {
            faults.push_back(r + ".modelName = " + name + ": not a model name");
            return;
        }
        auto mc = static_cast<eMonsterModelCategory>(category);
        auto g = static_cast<eMonsterModelGeneration>(generation);
        // The lookups do not depend on each other, so a model that is missing from several tables
        // is reported for each.
        if (!m->GetMonsterModelMasterInfo(mc, g))
            faults.push_back(r + ".modelName = " + name + ": no model record");
        if (!m->GetMonsterDescriptionViewMasterInfo(mc, g))
            faults.push_back(r + ".modelName = " + name + ": no description view");
        if (!m->GetMonsterEvolutionViewMasterInfo(mc, g))
            faults.push_back(r + ".modelName = " + name + ": no evolution view");
        // The sound masters carry no voices of demi-humans.
        if (monster.monsterCategory != eMonsterCategory::DemiHuman &&
            !m->GetMonsterMotionSoundMasterInfo(monster.monsterCategory, mc, g, 3, 0))
            faults.push_back(r + ".modelName = " + name + ": no voice for appearing");
    }

    // Follows the links both ways: a skill needs at least one effect, and an effect must name a
    // skill that exists. Either half alone would miss the strays of the other kind.
    void CheckSkills() {
        for (const auto& skill : *m->GetActiveSkillMasterInfoList()) {
            std::string r =
                "activeSkillMasterInfoList[activeSkillID=" + std::to_string(skill->activeSkillID) + "]";
            if (m->GetActiveSkillEffectMasterInfoList(skill->activeSkillID).empty())
                Fault(r, "activeSkillID", skill->activeSkillID, "no effect");
            // A growthParam of 0 asks for no growth rows. Any other value needs at least one row
            // of the skill's growth type.
            if (skill->growthParam != 0 && m->GetActiveSkillGrowthMasterInfoList(skill->growthType).empty())
                Fault(r, "growthType", static_cast<int>(skill->growthType), "no growth rows");
        }
        for (const auto& effect : *m->GetActiveSkillEffectMasterInfoList()) {
            std::string r = "activeSkillEffectMasterInfoList[activeSkillEffectID=" +
                            std::to_string(effect->activeSkillEffectID) + "]";
            CheckActiveSkill(r, "activeSkillID", effect->activeSkillID);
            if (effect->effectParamList.size() != 12)
                Fault(r, "effectParamList", effect->effectParamList.size(), "not 12");
            // The effect type decides what a parameter means. For RandomSkill, entry 1 is the id
            // of another active skill; for Buff, entry 0 is a buff type that needs a record of its
            // own.
            if (effect->effectType == eActiveSkillEffectType::RandomSkill)
                CheckActiveSkill(r, "effectParamList[1]", effect->effectParamList[1]);
            if (effect->effectType == eActiveSkillEffectType::Buff &&
                !m->GetMonsterBuffMasterInfo(static_cast<eBuffType>(effect->effectParamList[0])))
                Fault(r, "effectParamList[0]", effect->effectParamList[0], "no buff record");
        }
        // Passive skills get the same two-way check as active ones.
        for (const auto& skill : *m->GetPassiveSkillMasterInfoList())
            if (m->GetPassiveSkillEffectMasterInfoList(skill->passiveSkillID).empty())
                Fault("passiveSkillMasterInfoList[passiveSkillID=" + std::to_string(skill->passiveSkillID) +
                          "]",
                      "passiveSkillID", skill->passiveSkillID, "no effect");
        for (const auto& effect : *m->GetPassiveSkillEffectMasterInfoList())
            CheckPassiveSkill("passiveSkillEffectMasterInfoList[passiveSkillEffectID=" +
                                  std::to_string(effect->passiveSkillEffectID) + "]",
                              "passiveSkillID", effect->passiveSkillID);
    }

    // The first loop checks each evolution and collects its id, and the second uses the finished
    // set to find materials that belong to no evolution. Merging them would report good materials
    // as strays while the set is still being filled.
    void CheckEvolutions() {
        std::set<int> evolutionIDs;
        for (const auto& evolution : *m->GetMonsterEvolutionMasterInfoList()) {
            std::string r = "monsterEvolutionMasterInfoList[monsterEvolutionID=" +
                            std::to_string(evolution->monsterEvolutionID) + "]";
            evolutionIDs.insert(evolution->monsterEvolutionID);
            if (!m->GetMonsterMasterInfo(evolution->beforeMonsterID))
                Fault(r, "beforeMonsterID", evolution->beforeMonsterID, "no monster");
            if (!m->GetMonsterMasterInfo(evolution->afterMonsterID))
                Fault(r, "afterMonsterID", evolution->afterMonsterID, "no monster");
            if (m->GetMonsterEvolutionMaterialMasterInfoList(evolution->monsterEvolutionID).empty())
                Fault(r, "monsterEvolutionID", evolution->monsterEvolutionID, "no material");
        }
        for (const auto& material : *m->GetMonsterEvolutionMaterialMasterInfoList()) {
            std::string r = "monsterEvolutionMaterialMasterInfoList[monsterEvolutionMaterialID=" +
                            std::to_string(material->monsterEvolutionMaterialID) + "]";
            if (!evolutionIDs.count(material->monsterEvolutionID))
                Fault(r, "monsterEvolutionID", material->monsterEvolutionID, "no evolution");
            // The item masters keep the evolution materials in this range.
            if (material->materialID < 400001 || material->materialID > 400050)
                Fault(r, "materialID", material->materialID, "not an evolution material item");
            if (material->materialNum <= 0)
                Fault(r, "materialNum", material->materialNum, "nothing to consume");
        }
    }

    void CheckTables() {
        using P = eMonsterFeedPreference;
        // Asks for all 15 pairs of five preferences and three qualities. A miss packs the pair
        // into one number: preference 4 with quality 2 shows as 42.
        for (int p = 0; p < 5; ++p)
            for (int q = 0; q < 3; ++q)
                if (!m->GetMonsterFeedPreferenceMasterInfo(static_cast<P>(p),
                                                           static_cast<eBuddyExpFeedQuality>(q)))
                    Fault("monsterFeedPreferenceMasterInfoList", "preference*10+quality", p * 10 + q,
                          "no row");
        // Max serves as the bound and is not looked up itself. Each value below it needs its rows,
        // whether or not a monster of the set has that category.
        for (int c = 0; c < static_cast<int>(eMonsterCategory::Max); ++c) {
            // The first Like row picks a new monster's favourite feed: it must be a plain feed.
            auto rows = m->GetMonsterCategoryPreferenceMasterInfoList(static_cast<eMonsterCategory>(c));
            // The order of the rows counts: find_if stops at the first Like row, and later ones
            // are not looked at.
            auto like = std::find_if(rows.begin(), rows.end(),
                                     [](const auto& row) { return row->preference == P::Like; });
            // The end test has to come first, as there is no row to read when no Like was found.
            // Feed categories up to 2 pass.
            if (like == rows.end() || static_cast<int>((*like)->feedCategory) > 2)
                Fault("monsterCategoryPreferenceMasterInfoList", "monsterCategory", c,
                      "no Like row of a plain feed");
        }
        // Comparing whole sets works both ways: a missing result type fails, and so does an extra
        // one such as 4. Repeated rows fold into one and pass.
        std::set<int> results;
        for (const auto& result : *m->GetMonsterCompositionResultMasterInfoList())
            results.insert(static_cast<int>(result->resultType));
        if (results != std::set<int>{0, 1, 2, 3})
            Fault("monsterCompositionResultMasterInfoList", "resultType", 0, "not all four");
        for (const auto& row : *m->GetMonsterRarityCostDownBuddyExpMasterInfoList())
            if (row->buddyExpForNextCostDown <= 0)
                Fault("monsterRarityCostDownBuddyExpMasterInfoList", "buddyExpForNextCostDown",
                      row->buddyExpForNextCostDown, "a step that needs nothing never ends the count");
    }

    MonsterDataManager* m;
    // Filled by Fault and, where the bad value is text and not a number, directly by CheckModel.
    // The test reads it after the checks have run.
    std::vector<std::string> faults;
};

TEST_F(MonsterMasterSetTest, DemoSetLoadsAndEveryReferenceInsideItResolves) {
    std::string text = ReadMonsterSet();
    ASSERT_FALSE(text.empty()) << "devdata/master/Monster.json is missing";
    // Capturing starts before the load, so that a warning about a null member is caught and fails
    // the test even though SetMastMonsterInfo returns true for such a reply.
    LogCapture logs;
    ASSERT_TRUE(SetMastMonsterInfo(text));
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();

    // The list is dereferenced here and in the checks that follow. A small set would also let
    // those checks pass with little to look at, hence the lower bound on its size.
    ASSERT_GE(mgr->GetMonsterMasterInfoList()->size(), 160u);
    // The starting monsters of a new player.
    for (int id : {30, 37, 59, 154}) {
        auto monster = mgr->GetMonsterMasterInfo(id);
        // ASSERT, because the next line reads the record.
        ASSERT_NE(monster, nullptr) << id;
        EXPECT_EQ(monster->rarity, eMonsterRarity::Normal) << id;
    }
    // Distinct values are counted over the whole set, so a rarity, element or category that no
    // monster has lowers the count even when all references resolve.
    std::set<int> rarities, elements, categories;
    for (const auto& monster : *mgr->GetMonsterMasterInfoList()) {
        rarities.insert(static_cast<int>(monster->rarity));
        elements.insert(static_cast<int>(monster->element));
        categories.insert(static_cast<int>(monster->monsterCategory));
    }
    EXPECT_EQ(rarities.size(), 6u);
    EXPECT_EQ(elements.size(), 7u);
    EXPECT_EQ(categories.size(), 8u);

    // The checks read the manager and only add to refs.faults, so their order affects just the
    // order of the report.
    CrossReferences refs(mgr);
    refs.CheckMonsters();
    refs.CheckSkills();
    refs.CheckEvolutions();
    refs.CheckTables();
    std::string all;
    // The faults are joined into one message, one to a line, so a broken set can be corrected in a
    // single pass.
    for (const std::string& fault : refs.faults) all += "\n  " + fault;
    EXPECT_TRUE(refs.faults.empty()) << refs.faults.size() << " broken references:" << all;
}

}  // namespace
