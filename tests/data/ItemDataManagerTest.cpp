/*
 * Pins how the item master tables are stored, looked up and mapped to JSON. A test hands a list to
 * a setter of the shared ItemDataManager, then asks for records by id and compares them with the
 * rows it put in. Single lookups answer the first matching row or null, and list lookups answer a
 * new list that may be empty. The last tests work on the records themselves: their typed
 * accessors, computed values and JSON form.
 */
#include "data/ItemDataManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/ItemTestTables.h"
#include "frame/JsonWrapper.h"

namespace {

// The tables live in one shared instance that outlives each test. They are cleared before a test
// so that rows left by another suite don't show, and after it so that none are passed on.
class ItemDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ClearItemAndEventTables(); }
    void TearDown() override { ClearItemAndEventTables(); }
    ItemDataManager* items = ItemDataManager::Instance();
};

ItemMasterInfo Item(int id, const char* name) {
    ItemMasterInfo m;
    m.itemID = id;
    m.name = name;
    return m;
}

// What p1 and p2 mean depends on the type: a BuddyExp effect reads them back as variety and
// quality, a Status effect as status type and value, and a Skill effect reads p1 as the skill id.
FeedEffectMasterInfo Effect(int effectID, int itemID, eFeedEffectType type, int p1 = 0, int p2 = 0) {
    FeedEffectMasterInfo e;
    e.feedEffectID = effectID;
    e.itemID = itemID;
    e.effectType = type;
    e.effectParam_1 = p1;
    e.effectParam_2 = p2;
    return e;
}

// With no table set, single lookups answer null while the list lookups answer an empty list, so a
// caller can loop over the latter without a check.
TEST_F(ItemDataManagerTest, BeforeAnyTableIsSetEveryLookupAnswersNothing) {
    EXPECT_EQ(ItemDataManager::Instance(), items);
    EXPECT_EQ(items->GetItemMasterInfoList(), nullptr);
    EXPECT_EQ(items->GetItemMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetFeedMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetFeedEffectMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetOthersItemMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetManureMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetManureRankMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetFeedStatusMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetSpecialItemMasterInfo(1), nullptr);
    EXPECT_EQ(items->GetBonusTicketMasterInfo(1), nullptr);
    EXPECT_TRUE(items->GetFeedEffectMasterInfoListWithItemID(1).empty());
    EXPECT_TRUE(items->GetOthersItemEffectMasterInfoList(1).empty());
}

TEST_F(ItemDataManagerTest, SettersKeepTheVeryListAndLookupsHandOutTheStoredRecords) {
    auto list = MakeList({Item(10, "a"), Item(20, "b")});
    items->SetItemMasterInfoList(list);
    EXPECT_EQ(items->GetItemMasterInfoList(), list);  // same object, no copy
    // Compares pointers, not contents: the lookup must return the row held in the list itself.
    EXPECT_EQ(items->GetItemMasterInfo(20), (*list)[1]);

    // A new list replaces the old one whole; an absent one stays absent.
    auto next = MakeList({Item(30, "c")});
    items->SetItemMasterInfoList(next);
    EXPECT_EQ(items->GetItemMasterInfo(10), nullptr);
    EXPECT_EQ(items->GetItemMasterInfo(30), (*next)[0]);
    // Null is a valid argument and means no table; record 30 must vanish with its list, so nothing
    // built from the old list may still answer.
    items->SetItemMasterInfoList(nullptr);
    EXPECT_EQ(items->GetItemMasterInfoList(), nullptr);
    EXPECT_EQ(items->GetItemMasterInfo(30), nullptr);

    // An empty list is kept as the object it is, so a table that was set without rows can be told
    // from one that was not set.
    auto empty = MakeList<ItemMasterInfo>({});
    items->SetItemMasterInfoList(empty);
    EXPECT_EQ(items->GetItemMasterInfoList(), empty);
}

TEST_F(ItemDataManagerTest, ADuplicateIdAnswersTheEarlierRowInEveryTable) {
    items->SetItemMasterInfoList(MakeList({Item(5, "first"), Item(7, "other"), Item(5, "second")}));
    EXPECT_EQ(items->GetItemMasterInfo(5)->name, "first");

    // Both rows have effect id 1 but belong to different items, so the itemID in the answer tells
    // which row was found: 100 is the earlier one.
    items->SetFeedEffectMasterInfoList(
        MakeList({Effect(1, 100, eFeedEffectType::Skill, 11), Effect(1, 200, eFeedEffectType::Skill, 22)}));
    EXPECT_EQ(items->GetFeedEffectMasterInfo(1)->itemID, 100);

    items->SetManureRankMasterInfoList(
        MakeList({ManureRankMasterInfo{2, 100}, ManureRankMasterInfo{2, 999}}));
    EXPECT_EQ(items->GetManureRankMasterInfo(2)->manureExp, 100);

    items->SetBonusTicketMasterInfoList(
        MakeList({BonusTicketMasterInfo{9, eBonusTicketEffectType::BuddyExp, 1.5f, 1},
                  BonusTicketMasterInfo{9, eBonusTicketEffectType::RankExp, 2.0f, 3}}));
    EXPECT_EQ(items->GetBonusTicketMasterInfo(9)->effectType, eBonusTicketEffectType::BuddyExp);
}

TEST_F(ItemDataManagerTest, ListLookupsGiveEveryRowOfTheItemInTableOrderAsANewList) {
    // Item 100 owns rows 1, 3 and 4, with a row of item 200 between them, so the result must skip
    // over a stranger and go on to the end of the table.
    auto table =
        MakeList({Effect(1, 100, eFeedEffectType::Skill, 11), Effect(2, 200, eFeedEffectType::BuddyExp),
                  Effect(3, 100, eFeedEffectType::Status, 3, 2), Effect(4, 100, eFeedEffectType::BuddyExp)});
    items->SetFeedEffectMasterInfoList(table);
    auto effects = items->GetFeedEffectMasterInfoListWithItemID(100);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0]->feedEffectID, 1);
    EXPECT_EQ(effects[1]->feedEffectID, 3);
    EXPECT_EQ(effects[2]->feedEffectID, 4);
    effects.clear();  // the caller's own list
    EXPECT_EQ(table->size(), 4u);
    EXPECT_EQ(items->GetFeedEffectMasterInfoListWithItemID(100).size(), 3u);

    OthersItemEffectMasterInfo heal{1, 50, eOthersItemEffectType::HPHeal, 30};
    OthersItemEffectMasterInfo ap{2, 50, eOthersItemEffectType::APHeal, 20};
    OthersItemEffectMasterInfo other{3, 60, eOthersItemEffectType::BuffErase};
    // The rows go in as heal, other, ap, so item 50 must give effects 1 and 2 with the row of item
    // 60 left out.
    items->SetOthersItemEffectMasterInfoList(MakeList({heal, other, ap}));
    auto usable = items->GetOthersItemEffectMasterInfoList(50);
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_EQ(usable[0]->othersItemEffectID, 1);
    EXPECT_EQ(usable[1]->othersItemEffectID, 2);
    EXPECT_TRUE(items->GetOthersItemEffectMasterInfoList(70).empty());
}

// Master lists are not meant to change once set; if one grows or shrinks anyway, lookups still
// answer as a scan of the list as it is now would.
TEST_F(ItemDataManagerTest, AListResizedAfterItWasSetIsStillAnsweredAsAScan) {
    auto list = MakeList({Item(1, "a"), Item(2, "b")});
    items->SetItemMasterInfoList(list);
    // The new row also has id 2 and stands before "b", so a scan from the front meets it first. An
    // answer from an index made when the list was set would still be "b".
    list->insert(list->begin(), std::make_shared<ItemMasterInfo>(Item(2, "inserted")));
    EXPECT_EQ(items->GetItemMasterInfo(2)->name, "inserted");
    list->push_back(std::make_shared<ItemMasterInfo>(Item(3, "appended")));
    EXPECT_EQ(items->GetItemMasterInfo(3)->name, "appended");
    // With the inserted row gone, "b" is again the first row with id 2.
    list->erase(list->begin());
    EXPECT_EQ(items->GetItemMasterInfo(2)->name, "b");

    // A null row (JSON null in the reply) is skipped.
    auto withNull = MakeList({Item(4, "after")});
    withNull->insert(withNull->begin(), nullptr);
    items->SetItemMasterInfoList(withNull);
    EXPECT_EQ(items->GetItemMasterInfo(4)->name, "after");
}

TEST_F(ItemDataManagerTest, FeedEffectAccessorsGiveTheirFallbackForOtherEffectTypes) {
    FeedEffectMasterInfo buddy = Effect(1, 1, eFeedEffectType::BuddyExp, 7, 2);
    FeedEffectMasterInfo skill = Effect(2, 1, eFeedEffectType::Skill, 33, 1);
    FeedEffectMasterInfo status = Effect(3, 1, eFeedEffectType::Status, 4, 5);
    FeedEffectMasterInfo personality = Effect(4, 1, eFeedEffectType::Personality, 6, 1);
    // One effect and the answer expected from each accessor. The effect is held by reference, so
    // it has to outlive the row, as the four locals above do.
    struct Row {
        const FeedEffectMasterInfo& e;
        int variety, quality, skillID, statusType, statusValue, personalityID;
    };
    // The fallback is -1 for quality and status type and 0 for the rest. The effects carry
    // different parameters, so an accessor that ignored the type would show: the skill effect's 33
    // would turn up as a variety, for instance.
    for (const Row& r : {Row{buddy, 7, 2, 0, -1, 0, 0}, Row{skill, 0, -1, 33, -1, 0, 0},
                         Row{status, 0, -1, 0, 4, 5, 0}, Row{personality, 0, -1, 0, -1, 0, 6}}) {
        // The checks are the same lines for all four rows, so the trace adds the effect type to a
        // failure.
        SCOPED_TRACE(static_cast<int>(r.e.effectType));
        EXPECT_EQ(r.e.GetVarietyID(), r.variety);
        EXPECT_EQ(static_cast<int>(r.e.GetQuality()), r.quality);
        EXPECT_EQ(r.e.GetSkillID(), r.skillID);
        EXPECT_EQ(static_cast<int>(r.e.GetStatusType()), r.statusType);
        EXPECT_EQ(r.e.GetStatusValue(), r.statusValue);
        EXPECT_EQ(r.e.GetPersonalityID(), r.personalityID);
    }
    FeedEffectMasterInfo params = Effect(5, 1, eFeedEffectType::Status, 1, 2);
    params.effectParam_3 = 3;
    params.effectParam_4 = 4;
    // The index counts from 0 while the fields count from 1: GetParam(0) is effectParam_1 and
    // GetParam(3) is effectParam_4. Outside 0 to 3 the answer is 0.
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(params.GetParam(i), i + 1);
    EXPECT_EQ(params.GetParam(4), 0);
    EXPECT_EQ(params.GetParam(-1), 0);
}

// The second field decides the kind: a positive feed id such as 230001 makes a SkillExp manure,
// while 0 and -1 both make a FarmExp one.
TEST_F(ItemDataManagerTest, ManureKindFollowsItsSkillFeed) {
    ManureMasterInfo normal{300001, 0, 10};
    ManureMasterInfo skill{310001, 230001, 10};
    ManureMasterInfo negative{300009, -1, 10};
    EXPECT_EQ(normal.subCategory(), eManureCategory::FarmExp);
    EXPECT_EQ(negative.subCategory(), eManureCategory::FarmExp);
    EXPECT_EQ(skill.subCategory(), eManureCategory::SkillExp);
    EXPECT_EQ(skill.skillFeedItemID(), 230001);
}

TEST_F(ItemDataManagerTest, RecordsMapByTheirJsonKeysAndWriteTheirComputedValues) {
    // The key "x" matches no field of the record, and the mapping must still succeed.
    auto feed = JsonWrapper::ToObject<FeedMasterInfo>(
        R"({"itemID":210001,"modelName":"m","subCategory":1,"harvestTime":40.5,"farmRank":2,"feedRank":0,"x":1})");
    ASSERT_TRUE(feed.IsOk()) << feed.Error();
    EXPECT_EQ(feed->subCategory, eFeedCategory::Fruit);
    EXPECT_FLOAT_EQ(feed->harvestTime, 40.5f);
    EXPECT_EQ(feed->subCategoryName(), "くだもの");

    FeedMasterInfo beyond;
    beyond.subCategory = eFeedCategory::Max;
    EXPECT_EQ(beyond.subCategoryName(), "");

    // The computed subCategory and skillFeedItemID are written after the stored fields. Reading
    // that text back must succeed although it contains these two keys.
    std::string manureJson = JsonWrapper::ToJson(ManureMasterInfo{310002, 230002, 5});
    EXPECT_EQ(manureJson,
              R"({"itemID":310002,"skillID":230002,"num":5,"subCategory":1,"skillFeedItemID":230002})");
    auto manure = JsonWrapper::ToObject<ManureMasterInfo>(manureJson);
    ASSERT_TRUE(manure.IsOk()) << manure.Error();
    EXPECT_EQ(manure->skillID, 230002);
}

}  // namespace
