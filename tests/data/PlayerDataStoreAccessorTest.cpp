/*
 * Pins down how player state is kept in a key-value store: key names, text formats, defaults and
 * what a delete leaves behind. Tests compare the accessor with the raw store, so a format change
 * that still round-trips is caught too. The fixture empties that shared store around each test and
 * installs the monster masters, to which a loaded record links its monsters. The delete tests also
 * depend on the world, area and mission masters in their managers, since those decide which flag
 * keys are removed.
 */
#include "data/PlayerDataStoreAccessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "data/PlayerTestTables.h"
#include "frame/DataStoreManager.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"
#include "quest/runtime/AreaDataManager.h"
#include "social/MissionDataManager.h"

using namespace player_test;

namespace {

// Only the id is filled in, because the open-effect flag keys are built from ids: World(2) at
// Normal belongs to WorldOpenEffectFlag_00_0002.
AreaWorldMasterInfo World(int worldID) {
    AreaWorldMasterInfo w;
    w.worldID = worldID;
    return w;
}

AreaMasterInfo Area(int worldID, int areaID) {
    AreaMasterInfo a;
    a.worldID = worldID;
    a.areaID = areaID;
    return a;
}

MissionMasterInfo Mission(int missionID) {
    MissionMasterInfo m;
    m.missionID = missionID;
    return m;
}

// Every test starts from an empty store.
class PlayerDataStoreAccessorTest : public ::testing::Test {
protected:
    // The masters must be in place before a test loads a record, or its monsters would find
    // nothing to link to.
    void SetUp() override {
        store->DeleteAll();
        m_monsters = InstallMonsterMasters();
    }
    // gtest runs this even after an ASSERT has ended the test body, so neither the keys nor the
    // installed masters reach the next test.
    void TearDown() override {
        store->DeleteAll();
        ServiceRegistry::ResetAllForTesting();
    }

    IDataStorable* store = DataStoreManager::Instance();
    // Kept so that tests can compare master pointers by identity; index 0 holds monster 1 and
    // index 2 holds monster 3.
    MasterList<MonsterMasterInfo> m_monsters;
};

TEST_F(PlayerDataStoreAccessorTest, AFreshStoreReadsAsTheDefaults) {
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo(), nullptr);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), 1.0f);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadSEVolume(), 1.0f);
    EXPECT_FALSE(PlayerDataStoreAccessor::LoadSkipModeFlag());
    EXPECT_EQ(PlayerDataStoreAccessor::LoadLoadingTips(), 0);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadMonsterListSortType(), eMonsterSortType::Level);
    // An unsaved feed list is an empty optional, which callers can tell apart from a saved list
    // whose entries are all -1.
    for (int party = 0; party < 5; ++party)
        EXPECT_FALSE(PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(party).has_value());
    EXPECT_FALSE(PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(1, eQuestDifficulty::Normal));
    EXPECT_FALSE(PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(1, 1, eQuestDifficulty::Normal));
    EXPECT_FALSE(PlayerDataStoreAccessor::IsMissionOpenEffectPlayed(1));
}

// Each row pairs the exact key with the setter and getter for the same ids. Difficulty takes two
// digits (Normal 00, Hard 01, VeryHard 02), and worlds and areas are padded to at least four, so
// world 3 becomes 0003; the mission id is written bare.
TEST_F(PlayerDataStoreAccessorTest, FlagsAreStoredAsTrueUnderTheirPatternKeys) {
    struct Case {
        const char* key;
        void (*set)();
        bool (*played)();
    };
    const Case cases[] = {
        {"WorldOpenEffectFlag_00_0003",
         [] { PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(3, eQuestDifficulty::Normal); },
         [] { return PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(3, eQuestDifficulty::Normal); }},
        // a world id wider than its field keeps every digit
        {"WorldOpenEffectFlag_02_12345",
         [] { PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(12345, eQuestDifficulty::VeryHard); },
         [] { return PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(12345, eQuestDifficulty::VeryHard); }},
        // difficulty first, then world, then area: not the order of the arguments
        {"AreaOpenEffectFlag_01_0003_0012",
         [] { PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(3, 12, eQuestDifficulty::Hard); },
         [] { return PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(3, 12, eQuestDifficulty::Hard); }},
        {"MissionOpenEffectFlag_501", [] { PlayerDataStoreAccessor::SetMissionOpenEffectPlayed(501); },
         [] { return PlayerDataStoreAccessor::IsMissionOpenEffectPlayed(501); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.played()) << c.key;
        c.set();
        EXPECT_TRUE(store->HasKey(c.key)) << c.key;
        EXPECT_EQ(store->GetString(c.key), "True") << c.key;
        EXPECT_TRUE(c.played()) << c.key;
    }
    // The same world at another difficulty has a flag of its own.
    EXPECT_FALSE(PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(3, eQuestDifficulty::Hard));
    // Only area 12 of world 3 was set. Swapping the ids asks for 01_0012_0003 instead of
    // 01_0003_0012, so the answer must be false.
    EXPECT_FALSE(PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(12, 3, eQuestDifficulty::Hard));
}

// A flag counts as set when its text is the word true, whatever its case and with spaces around it
// allowed. The other texts read as false, including 1 and yes.
TEST_F(PlayerDataStoreAccessorTest, FlagTextsReadWithoutRegardToCase) {
    const std::pair<const char*, bool> texts[] = {{"True", true},   {"true", true},   {"TRUE", true},
                                                  {" True ", true}, {"False", false}, {"false", false},
                                                  {"", false},      {"1", false},     {"yes", false}};
    for (const auto& [text, played] : texts) {
        store->SetString("MissionOpenEffectFlag_7", text);
        EXPECT_EQ(PlayerDataStoreAccessor::IsMissionOpenEffectPlayed(7), played) << '"' << text << '"';
    }
}

// This flag has another format than the open-effect flags: an int, where 0 is off and other values
// are on. The accessor itself writes 0 or 1, so the 2 has to be put in directly.
TEST_F(PlayerDataStoreAccessorTest, SkipModeIsAnIntThatReadsOnWhenNotZero) {
    PlayerDataStoreAccessor::SaveSkipModeFlag(true);
    EXPECT_EQ(store->GetInt("SkipModeFlag"), 1);
    EXPECT_TRUE(PlayerDataStoreAccessor::LoadSkipModeFlag());
    PlayerDataStoreAccessor::SaveSkipModeFlag(false);
    EXPECT_EQ(store->GetInt("SkipModeFlag"), 0);
    EXPECT_FALSE(PlayerDataStoreAccessor::LoadSkipModeFlag());
    store->SetInt("SkipModeFlag", 2);
    EXPECT_TRUE(PlayerDataStoreAccessor::LoadSkipModeFlag());
}

// The text is the short decimal form of the float: 0.3f is written as 0.3, without the digits that
// widening to double would show (0.300000012). The exact comparisons hold because that text parses
// back to the same float.
TEST_F(PlayerDataStoreAccessorTest, VolumesAreDecimalTexts) {
    PlayerDataStoreAccessor::SaveBGMVolume(0.5f);
    PlayerDataStoreAccessor::SaveSEVolume(0.3f);
    EXPECT_EQ(store->GetString("BGMVolume"), "0.5");
    EXPECT_EQ(store->GetString("SEVolume"), "0.3");
    EXPECT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), 0.5f);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadSEVolume(), 0.3f);
    // Zero is a real setting and must not be mistaken for a missing value, or a muted sound would
    // come back at 1.0. Its text is 0, with no decimal point.
    PlayerDataStoreAccessor::SaveSEVolume(0.0f);
    EXPECT_EQ(store->GetString("SEVolume"), "0");
    EXPECT_EQ(PlayerDataStoreAccessor::LoadSEVolume(), 0.0f);

    // A damaged text reads as the default.
    for (const char* damaged : {"", "abc", "0.5x", "0,5"}) {
        // The whole text has to be a number with a dot: 0.5x is not cut down to 0.5, and the comma
        // in 0,5 is not taken as a decimal sign.
        store->SetString("BGMVolume", damaged);
        EXPECT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), 1.0f) << damaged;
    }
}

TEST_F(PlayerDataStoreAccessorTest, TipsSortTypeAndManualFeedsRoundTrip) {
    PlayerDataStoreAccessor::SaveLoadingTips(7);
    EXPECT_EQ(store->GetInt("LoadingTips"), 7);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadLoadingTips(), 7);

    // Stored as the enumerator's number, so reordering eMonsterSortType would change the meaning
    // of values already saved.
    PlayerDataStoreAccessor::SaveMonsterListSortType(eMonsterSortType::Element);
    EXPECT_EQ(store->GetInt("MonsterListSortType"), 2);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadMonsterListSortType(), eMonsterSortType::Element);

    // The -1 entries are part of the data; dropping them would shift 200013 from index 3 to index
    // 1.
    const std::vector<int> feeds = {200001, -1, -1, 200013, -1};
    PlayerDataStoreAccessor::SaveManualSelectFeedItemIDList(2, feeds);
    EXPECT_EQ(store->GetString("ManualSelectFeedItemIDList_2"), "[200001,-1,-1,200013,-1]");
    EXPECT_EQ(PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(2), feeds);
    EXPECT_FALSE(PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(3).has_value());

    store->SetString("ManualSelectFeedItemIDList_4", "not json");
    EXPECT_FALSE(PlayerDataStoreAccessor::LoadManualSelectFeedItemIDList(4).has_value());
}

// Fills values away from their defaults across the nested lists and the accessor-backed
// properties, so that a member the reader misses shows up as a difference between the two JSON
// texts.
TEST_F(PlayerDataStoreAccessorTest, ARecordSavedAndLoadedEqualsTheSavedOne) {
    PlayerInfo saved;
    saved.userID = 501;
    saved.name = "リク";
    saved.gender = eGender::Female;
    saved.rm = 30;
    saved.difficulty = eQuestDifficulty::Hard;
    saved.questMonsterExpRate = 1.1f;
    saved.dailyUpdateTime = engine::DateTime(2026, 5, 2, 4, 0, 0);
    saved.loginTime = engine::DateTime(2026, 5, 2, 21, 7, 33, 999);
    saved.monsterList = {Owned(11, 1, 12, 4), Owned(12, 3, 40, 9)};
    saved.monsterList[0]->activeSkillIDList = {101, 0, 0, 0, 0, 0};
    saved.partyList = {Party({11, 12, 0, 0})};
    saved.arenaPartyList = {ArenaParty({12, 0, 0, 0, 0})};
    auto item = std::make_shared<PlayerItemInfo>();
    item->itemID = 100001;
    item->num = 3;
    saved.itemList.push_back(item);
    // GetQuestInfo adds a record for a quest that is not listed yet, so this line both creates
    // quest 1001 and sets its count.
    saved.GetQuestInfo(1001)->clearCount = 2;
    saved.AddTutorialPlayed(4);
    auto farm = std::make_shared<PlayerFarmInfo>();
    farm->farmID = 1;
    farm->plantList.push_back(std::make_shared<PlayerFarmPlantInfo>());
    saved.farmList.push_back(farm);
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 88;
    supporter->monsterInfo = Owned(7, 2, 30);
    saved.supporterInfo(supporter);
    auto opponent = std::make_shared<ArenaEventOpponentInfo>();
    opponent->userID = 66;
    opponent->name = "ソラ";
    saved.opponentInfo(opponent);
    saved.SetMonsterSortType(eMonsterSortType::Rarity);
    saved.SetIsPartyMemberGivenPriority(true);
    // Links the monsters to the installed masters before saving; the monsterMaster objects in the
    // text below come from here.
    saved.ResetMasterInfo();

    PlayerDataStoreAccessor::SavePlayerInfo(saved);
    // Taken raw from the store for the format checks. With a start position of 0, rfind can match
    // only at the very beginning, which turns the check below into a starts-with test.
    const std::string text = store->GetString("PlayerInfo");
    // The accessor values lead, so a read applies the supporter before questSupporterUserID.
    EXPECT_EQ(text.rfind("{\"monsterSortType\":1,\"isPartyMemberGivenPriority\":true,\"supporterInfo\":{", 0),
              0u)
        << text.substr(0, 120);
    EXPECT_EQ(text.find("m_supporterInfo"), std::string::npos);
    EXPECT_NE(text.find("\"loginTime\":\"2026-05-02 21:07:33\""), std::string::npos);
    EXPECT_NE(text.find("\"monsterMaster\":{\"monsterID\":1,"), std::string::npos);

    std::shared_ptr<PlayerInfo> loaded = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(JsonWrapper::ToJson(*loaded), text);
    EXPECT_EQ(loaded->loginTime, engine::DateTime(2026, 5, 2, 21, 7, 33));  // whole seconds
    EXPECT_EQ(loaded->questSupporterUserID, 88);
    ASSERT_NE(loaded->opponentInfo(), nullptr);
    EXPECT_EQ(loaded->opponentInfo()->name, "ソラ");
    // The monsters link to the shared masters, not to the copies in the text.
    EXPECT_EQ(loaded->monsterList[0]->monsterMaster(), (*m_monsters)[0]);
    EXPECT_EQ(loaded->monsterList[1]->monsterMaster(), (*m_monsters)[2]);
}

// Two sources give the same field. The text holds supporterInfo ahead of questSupporterUserID, so
// reading first sets 88 through the supporter and then 12 from the plain field. The opposite order
// would let the supporter overwrite the 12.
TEST_F(PlayerDataStoreAccessorTest, TheStoredQuestSupporterUserIDWinsOverTheSupporters) {
    PlayerInfo saved;
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 88;
    saved.supporterInfo(supporter);
    saved.questSupporterUserID = 12;  // written directly, as other code may
    PlayerDataStoreAccessor::SavePlayerInfo(saved);
    std::shared_ptr<PlayerInfo> loaded = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->questSupporterUserID, 12);
    EXPECT_EQ(loaded->supporterInfo()->userID, 88);
}

// Two kinds of damage: well-formed JSON with a string where a number belongs, and JSON that stops
// half-way. Both give null, the same as a missing record, and no partly filled player is handed
// out.
TEST_F(PlayerDataStoreAccessorTest, ADamagedRecordReadsAsNone) {
    store->SetString("PlayerInfo", "{\"userID\":\"five\"}");
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo(), nullptr);
    store->SetString("PlayerInfo", "{\"userID\":");
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo(), nullptr);
}

TEST_F(PlayerDataStoreAccessorTest, DeleteAllRemovesThePlayerKeysButTheManualFeeds) {
    // DeleteAll works out the flag keys from these lists, so they define which flags it can find:
    // worlds 1 and 2, areas 1-1, 1-2 and 2-5, mission 501.
    AreaDataManager::Instance()->SetAreaWorldMasterInfoList(MakeList({World(1), World(2)}));
    AreaDataManager::Instance()->SetAreaMasterInfoList(MakeList({Area(1, 1), Area(1, 2), Area(2, 5)}));
    MissionDataManager::Instance()->SetMissionMasterInfoList(MakeList({Mission(501)}));

    PlayerDataStoreAccessor::SavePlayerInfo(PlayerInfo());
    PlayerDataStoreAccessor::SaveBGMVolume(0.2f);
    PlayerDataStoreAccessor::SaveSEVolume(0.4f);
    PlayerDataStoreAccessor::SaveLoadingTips(3);
    PlayerDataStoreAccessor::SaveMonsterListSortType(eMonsterSortType::Cost);
    PlayerDataStoreAccessor::SaveSkipModeFlag(true);
    PlayerDataStoreAccessor::SaveManualSelectFeedItemIDList(0, {1, 2, 3, 4, 5});
    for (eQuestDifficulty d :
         {eQuestDifficulty::Normal, eQuestDifficulty::Hard, eQuestDifficulty::VeryHard}) {
        PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(2, d);
        PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(1, 2, d);
        PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(2, 5, d);
    }
    PlayerDataStoreAccessor::SetMissionOpenEffectPlayed(501);
    // Worlds, areas and missions no longer in the master data.
    PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(9, eQuestDifficulty::Normal);
    // World 2 is listed but its area 6 is not, so this flag stays: keys come from the area rows
    // themselves.
    PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(2, 6, eQuestDifficulty::Normal);
    PlayerDataStoreAccessor::SetMissionOpenEffectPlayed(502);

    PlayerDataStoreAccessor::DeleteAll();

    for (const char* key :
         {"PlayerInfo", "BGMVolume", "SEVolume", "LoadingTips", "MonsterListSortType", "SkipModeFlag",
          "WorldOpenEffectFlag_00_0002", "WorldOpenEffectFlag_02_0002", "AreaOpenEffectFlag_01_0001_0002",
          "AreaOpenEffectFlag_02_0002_0005", "MissionOpenEffectFlag_501"})
        EXPECT_FALSE(store->HasKey(key)) << key;
    // The survivors are the manual feed list, which the delete does not touch, and flags whose ids
    // have no master row.
    for (const char* key : {"ManualSelectFeedItemIDList_0", "WorldOpenEffectFlag_00_0009",
                            "AreaOpenEffectFlag_00_0002_0006", "MissionOpenEffectFlag_502"})
        EXPECT_TRUE(store->HasKey(key)) << key;
}

// Without world masters there is no list from which to build flag keys, so the flag for world 1
// stays, while keys with fixed names such as LoadingTips still go. Removing the flags needs the
// master data loaded first.
TEST_F(PlayerDataStoreAccessorTest, DeleteAllBeforeTheMasterDataLeavesTheFlags) {
    PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(1, eQuestDifficulty::Normal);
    PlayerDataStoreAccessor::SaveLoadingTips(3);
    PlayerDataStoreAccessor::DeleteAll();
    EXPECT_FALSE(store->HasKey("LoadingTips"));
    EXPECT_TRUE(store->HasKey("WorldOpenEffectFlag_00_0001"));
}

}  // namespace
