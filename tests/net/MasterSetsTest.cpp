/*
 * Checks the master data replies against one table that gives each set its name, its member keys
 * and the function that maps and applies it. The first test sends the devserver's demo files
 * through that table, the second sends a reply without members, and the third applies small
 * replies written by hand and queries the data managers they fill. A member added to a set needs
 * its key in the table at the place where the record reads it, because the order of the warnings
 * is compared too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastArenaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastEventInfoResponse.h"
#include "net/master/GetMastFarmInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMissionInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "net/master/GetMastRaidBossInfoResponse.h"
#include "net/master/GetMastSoundInfoResponse.h"
#include "net/master/GetMastSummonInfoResponse.h"
#include "net/master/GetMastTutorialInfoResponse.h"
#include "net/master/GetMastUserInfoResponse.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "social/MissionDataManager.h"
#include "summon/SummonDataManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// A master set: its name in the path and the cache file, its keys in record order, and the set
// function that maps a reply and applies it.
struct MasterSet {
    // Compared with the demo file's name without its extension, letter case included.
    const char* name;
    // "Error" is left out because it belongs to every reply; the demo file test adds it. The order
    // counts only for the warnings, as that test turns the keys into a sorted set.
    std::vector<std::string> keys;
    bool (*set)(std::string_view json);
};

// Maps the reply text and applies it, for a set whose reply has no set function of its own.
template <class Reply, void (*Apply)(const Reply&)>
bool MapAndApply(std::string_view json) {
    // Apply is a template argument and not a parameter, so each instance is a plain function whose
    // address fits MasterSet::set.
    auto reply = JsonWrapper::ToObject<Reply>(json);
    // Text that cannot be mapped returns before Apply, so whatever was applied earlier stays
    // untouched.
    if (!reply) return false;
    Apply(*reply);
    return true;
}

const std::vector<MasterSet>& MasterSets() {
    // Built at the first call and not changed afterwards, so the pointers that FindSet hands out
    // stay valid for the rest of the run.
    static const std::vector<MasterSet> sets = {
        {"Area",
         {"areaMasterInfoList", "areaQuestMasterInfoList", "areaUnlockConditionMasterInfoList",
          "areaWorldMasterInfoList", "worldUnlockConditionMasterInfoList"},
         &SetMastAreaInfo},
        {"Arena",
         {"arenaCommonMasterInfo", "arenaMasterInfoList", "arenaEventMasterInfoList",
          "arenaEventMonsterBonusMasterInfoList"},
         &SetMastArenaInfo},
        {"Battle",
         {"battleEffectMasterInfoList", "enemyMasterInfoList", "enemyPartyMasterInfoList",
          "enemyPartyRewardGroupMasterInfoList", "enemyPartyRewardMasterInfoList"},
         &SetMastBattleInfo},
        {"Event",
         {"eventMasterInfoList", "bonusEventMasterInfoList", "eventLimitedMonsterMasterInfoList"},
         &SetMastEventInfo},
        {"Farm",
         {"farmMasterInfoList", "farmRankMasterInfoList", "farmSizeMasterInfoList"},
         &SetMastFarmInfo},
        {"Home", {"functionUnlockConditionMasterInfoList"}, &SetMastHomeInfo},
        {"Item",
         {"feedEffectMasterInfoList", "feedMasterInfoList", "feedStatusMasterInfoList", "itemMasterInfoList",
          "manureMasterInfoList", "manureRankMasterInfoList", "othersItemEffectMasterInfoList",
          "othersItemMasterInfoList", "specialItemMasterInfoList", "bonusTicketMasterInfoList"},
         &SetMastItemInfo},
        {"Monster",
         {"activeSkillEffectMasterInfoList",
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
          "passiveSkillMasterInfoList"},
         &SetMastMonsterInfo},
        {"Player",
         {"playerAvatarEyeColorMasterInfoList", "playerAvatarHairColorMasterInfoList",
          "playerAvatarPartMasterInfoList", "playerAvatarSkinColorMasterInfoList",
          "playerRankMasterInfoList"},
         &MapAndApply<GetMastPlayerInfoResponse, &ApplyMastPlayerInfo>},
        {"Quest",
         {"questAchievementRewardMasterInfoList", "questCharaMasterInfoList",
          "questEventBattleMasterInfoList", "questFriendRewardMasterInfoList", "questMasterInfoList",
          "questScriptMasterInfoList", "questMotifMasterInfoList", "questRandomBattleMasterInfoList",
          "questRandomRewardMasterInfoList", "questSymbolBattleMasterInfoList", "questTreasureMasterInfoList",
          "questTreasureRewardGroupMasterInfoList", "questTreasureRewardMasterInfoList",
          "questUnlockConditionMasterInfoList", "questPickupRewardMasterInfoList",
          "questEventPictureMasterInfoList"},
         &SetMastQuestInfo},
        {"RaidBoss",
         {"raidBossMasterInfoList", "raidBossEncounterRewardMasterInfoList",
          "raidBossWinRewardMasterInfoList", "raidBossBattleBonusMasterInfoList",
          "raidBossMonsterMasterInfoList", "raidBossMonsterGrowthMasterInfoList"},
         &SetMastRaidBossInfo},
        {"Sound", {"soundBGMMasterInfoList", "soundSEMasterInfoList"}, &SetMastSoundInfo},
        {"Summon",
         {"summonMasterInfoList", "summonPrizeMasterInfoList", "summonMonsterMasterInfoList",
          "summonShopMasterInfoList", "summonShopUnlockConditionMasterInfoList"},
         &SetMastSummonInfo},
        {"Mission",
         {"missionTargetMasterInfoList", "missionTargetRangeGuideMasterInfoList",
          "missionTargetValueGuideMasterInfoList", "missionMasterInfoList",
          "missionUnlockConditionMasterInfoList"},
         &SetMastMissionInfo},
        {"PayService", {"payServiceMasterInfoList"}, &SetMastPayServiceInfo},
        {"Tutorial", {"tutorialDataMasterInfoList"}, &SetMastTutorialInfo},
        {"User", {"secretQuestionMasterInfoList"}, &SetMastUserInfo},
    };
    return sets;
}

// Returns nullptr for a name that is not in the table; the caller reports that as a stray demo
// file.
const MasterSet* FindSet(const std::string& name) {
    for (const auto& set : MasterSets())
        if (name == set.name) return &set;
    return nullptr;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, which is no JSON object and so fails in the caller's check.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using MasterSetsTest = EngineTest;

// What the devserver serves: each file carries exactly the keys of its set, none of them null,
// and goes through its set function without a warning.
TEST_F(MasterSetsTest, EveryDemoSetCarriesAllItsKeysAndAppliesWithoutAWarning) {
    // Taken from the source tree through a compile-time path, so the test does not depend on the
    // working directory.
    const std::filesystem::path folder = std::filesystem::path(VANDREL_SOURCE_DIR) / "devdata" / "master";
    // The loop can judge only files that exist. The names gathered here let the check after it
    // notice one that is gone.
    std::set<std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // Noted before the file is judged, so a broken file is reported for what is wrong with it
        // and not as missing besides.
        seen.insert(name);
        const MasterSet* set = FindSet(name);
        if (!set) {
            // Records the failure and goes on to the next file, where a fatal assertion would end
            // the test and hide the state of the others.
            ADD_FAILURE() << "no master set of that name";
            continue;
        }

        const std::string text = ReadFile(entry.path());
        auto tree = JsonWrapper::ToObject(text);
        // The order matters: the tree may be looked into only once the parse is known to have
        // worked.
        if (!tree.IsOk() || !tree->is_object()) {
            ADD_FAILURE() << "not a JSON object: " << tree.Error();
            continue;
        }
        // A set, because the members of a demo file may stand in any order.
        std::set<std::string> expected(set->keys.begin(), set->keys.end());
        expected.insert("Error");
        // This loop finds keys the set does not know, and the one after it finds keys the file
        // lacks. The Home file, for example, must hold exactly "Error" and
        // "functionUnlockConditionMasterInfoList".
        for (const auto& [key, value] : tree->items()) {
            EXPECT_TRUE(expected.count(key)) << "key " << key << " is not one of the set";
            EXPECT_FALSE(value.is_null()) << key;
        }
        for (const auto& key : expected) EXPECT_TRUE(tree->contains(key)) << "missing " << key;
        // The fallback of -1 keeps a missing "Error" from passing as success.
        EXPECT_EQ(tree->value("Error", -1), 0);

        // Starts right before the set function, so the lines caught are those of this one reply.
        LogCapture log;
        EXPECT_TRUE(set->set(text));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
    // These twelve files must exist. The other five sets of the table (Item, Monster, Player,
    // PayService and Tutorial) are checked above only if their file is present.
    for (const char* mine : {"Area", "Arena", "Battle", "Event", "Farm", "Home", "Quest", "RaidBoss", "Sound",
                             "Summon", "Mission", "User"})
        EXPECT_TRUE(seen.count(mine)) << "devdata/master/" << mine << ".json is missing";
}

// A reply without its members warns once per key, in record order, and still applies.
TEST_F(MasterSetsTest, EveryAbsentMemberIsLoggedByItsKeyInRecordOrder) {
    for (const auto& set : MasterSets()) {
        SCOPED_TRACE(set.name);
        // Made anew for each set, so the lines of one do not run into the comparison of the next.
        LogCapture log;
        EXPECT_TRUE(set.set(R"({"Error":0})"));
        // The warnings are expected only while debug output is enabled. The call above stays in
        // front of this line so that applying the reply is tested either way.
        if (!Debug::IsEnable()) continue;
        std::vector<std::string> expected;
        for (const auto& key : set.keys) expected.push_back(key + " is null.");
        // Compares the whole sequence, so a missing, additional, repeated or swapped warning
        // fails. Home expects the single line "functionUnlockConditionMasterInfoList is null."
        EXPECT_EQ(log.Lines(), expected);
    }
}

// The keyed lookups of the sets: the first record of a key, or every record of it in master order.
TEST_F(MasterSetsTest, KeyedLookupsAnswerInMasterOrder) {
    // The replies below leave out most members of their sets, which logs warnings; this test does
    // not look at them.
    LogCapture log;
    // Quest 7 appears twice with different names, so the answer shows which record won. The second
    // record of motif 2 has no model name for the same reason.
    ASSERT_TRUE(SetMastQuestInfo(
        R"({"questMasterInfoList":[{"questID":7,"questName":"a"},{"questID":3},{"questID":7,"questName":"b"}],)"
        R"("questMotifMasterInfoList":[{"questMotifID":2,"modelNameFM":"ice_fm"},{"questMotifID":2}],)"
        R"("questUnlockConditionMasterInfoList":[{"questUnlockConditionID":1,"questID":7},)"
        R"({"questUnlockConditionID":2,"questID":3},{"questUnlockConditionID":3,"questID":7}]})"));
    // The three unlock rows of area 10 differ only in difficulty (1, 0, 1), which makes the filter
    // on it visible.
    ASSERT_TRUE(SetMastAreaInfo(
        R"({"areaMasterInfoList":[{"worldID":1,"areaID":10},{"worldID":2,"areaID":20},{"worldID":1,"areaID":11}],)"
        R"("areaUnlockConditionMasterInfoList":[{"areaUnlockConditionID":1,"worldID":1,"areaID":10,"difficulty":1},)"
        R"({"areaUnlockConditionID":2,"worldID":1,"areaID":10,"difficulty":0},)"
        R"({"areaUnlockConditionID":3,"worldID":1,"areaID":10,"difficulty":1}],)"
        R"("worldUnlockConditionMasterInfoList":[{"worldUnlockConditionID":1,"worldID":2,"difficulty":2},)"
        R"({"worldUnlockConditionID":2,"worldID":2,"difficulty":0}]})"));
    // The rows of shop 1 carry the IDs 5 and then 4, so that a lookup sorting by ID would give a
    // different result from one that keeps the master order.
    ASSERT_TRUE(SetMastSummonInfo(
        R"({"summonShopUnlockConditionMasterInfoList":[{"summonShopUnlockConditionID":5,"summonShopID":1},)"
        R"({"summonShopUnlockConditionID":6,"summonShopID":2},{"summonShopUnlockConditionID":4,"summonShopID":1}]})"));
    ASSERT_TRUE(SetMastMissionInfo(
        R"({"missionUnlockConditionMasterInfoList":[{"missionUnlockConditionID":9,"missionID":4,"conditionType":1},)"
        R"({"missionUnlockConditionID":8,"missionID":4,"conditionType":0}]})"));

    QuestDataManager* quests = QuestDataManager::Instance();
    // Fatal, because the record is dereferenced two lines further on.
    ASSERT_TRUE(quests->GetQuestMasterInfo(7));
    // Compares pointers, not contents: the lookup must hand out the list's own first record and
    // not a copy of it.
    EXPECT_EQ(quests->GetQuestMasterInfo(7), (*quests->GetQuestMasterInfoList())[0]);
    EXPECT_EQ(quests->GetQuestMasterInfo(7)->questName, "a");
    EXPECT_EQ(quests->GetQuestMasterInfo(4), nullptr);
    ASSERT_TRUE(quests->GetQuestMotifMasterInfo(eQuestMotifID::Ice));
    EXPECT_EQ(quests->GetQuestMotifMasterInfo(eQuestMotifID::Ice)->modelNameFM, "ice_fm");
    // A motif without a record gives null and does not fall back to another one.
    EXPECT_EQ(quests->GetQuestMotifMasterInfo(eQuestMotifID::Grass), nullptr);

    AreaDataManager* areas = AreaDataManager::Instance();
    // Reduces rows of any record type to one integer field each, in the order received, so that
    // all the lists can be compared as plain vectors. The row is dereferenced first because the
    // standard smart pointers have no ->* operator.
    auto ids = [](const auto& rows, auto field) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back((*r).*field);
        return out;
    };
    struct Case {
        const char* what;
        std::vector<int> got;
        std::vector<int> expected;
    };
    // The lookups all run while this array is built, before the first comparison. Hard is
    // difficulty 1, so for area 10 rows 1 and 3 match while row 2, with difficulty 0, is left out:
    // the difficulty has to be equal, not merely lower. Area 11 exists but has no unlock rows, and
    // quest 5 does not occur at all; both give an empty list.
    const Case cases[] = {
        {"quest unlock rows of 7",
         ids(quests->GetQuestUnlockConditionMasterInfoList(7),
             &QuestUnlockConditionMasterInfo::questUnlockConditionID),
         {1, 3}},
        {"quest unlock rows of 5",
         ids(quests->GetQuestUnlockConditionMasterInfoList(5),
             &QuestUnlockConditionMasterInfo::questUnlockConditionID),
         {}},
        {"areas of world 1", ids(areas->GetAreaMasterInfoList(1), &AreaMasterInfo::areaID), {10, 11}},
        {"area unlock rows of 1/10 Hard",
         ids(areas->GetAreaUnlockConditionMasterInfoList(1, 10, eQuestDifficulty::Hard),
             &AreaUnlockConditionMasterInfo::areaUnlockConditionID),
         {1, 3}},
        {"area unlock rows of 1/11 Hard",
         ids(areas->GetAreaUnlockConditionMasterInfoList(1, 11, eQuestDifficulty::Hard),
             &AreaUnlockConditionMasterInfo::areaUnlockConditionID),
         {}},
        {"world unlock rows of 2 VeryHard",
         ids(areas->GetWorldUnlockConditionMasterInfoList(2, eQuestDifficulty::VeryHard),
             &WorldUnlockConditionMasterInfo::worldUnlockConditionID),
         {1}},
        {"shop unlock rows of 1",
         ids(SummonDataManager::Instance()->GetSummonShopUnlockConditionMasterInfoList(1),
             &SummonShopUnlockConditionMasterInfo::summonShopUnlockConditionID),
         {5, 4}},
        {"mission unlock rows of 4",
         ids(MissionDataManager::Instance()->GetMissionUnlockConditionMasterInfoList(4),
             &MissionUnlockConditionMasterInfo::missionUnlockConditionID),
         {9, 8}},
    };
    // Not fatal, so one wrong lookup does not hide the results of the others, and the label tells
    // which it was.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // Row 9 comes first in the reply, and its conditionType of 1 must read as ClearQuest; row 8
    // holds 0, so a wrong order would show here too.
    EXPECT_EQ(MissionDataManager::Instance()->GetMissionUnlockConditionMasterInfoList(4)[0]->conditionType,
              eMissionUnlockCondition::ClearQuest);
}

}  // namespace
