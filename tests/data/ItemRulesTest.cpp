/*
 * Checks the item rules that combine several master tables: sell prices with event bonuses, feed
 * and item lists by kind, and the links between skills, feeds and manures. Each test fills the
 * tables of the shared ItemDataManager and EventDataManager, then calls ItemLogic, which reads
 * them from there. Prices also take the time as an argument, so no result depends on the clock.
 * Where rows compete for one id, the first in the table is expected to win.
 */
#include "data/ItemLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemTestTables.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

namespace {

using engine::DateTime;

// Lies inside the window from 1 May to 1 June that OpenSellEvents uses, so the events made there
// are open at this time.
const DateTime kNow(2026, 5, 10, 12, 0, 0);

ItemMasterInfo Item(int id, eItemCategory category, int sellPrice) {
    ItemMasterInfo m;
    m.itemID = id;
    m.category = category;
    m.sellPrice = sellPrice;
    return m;
}

FeedMasterInfo Feed(int id, eFeedCategory category) {
    FeedMasterInfo f;
    f.itemID = id;
    f.subCategory = category;
    return f;
}

FeedEffectMasterInfo Effect(int effectID, int itemID, eFeedEffectType type, int p1 = 0) {
    FeedEffectMasterInfo e;
    e.feedEffectID = effectID;
    e.itemID = itemID;
    e.effectType = type;
    e.effectParam_1 = p1;
    return e;
}

EventMasterInfo Event(int id, eEventType type, DateTime start, DateTime end, bool enabled = true) {
    EventMasterInfo e;
    e.eventID = id;
    e.enabled = enabled;
    e.eventType = type;
    e.startTime = start;
    e.endTime = end;
    return e;
}

// Both managers are shared by the whole program, so their tables are cleared on either side of a
// test.
class ItemRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ClearItemAndEventTables(); }
    void TearDown() override { ClearItemAndEventTables(); }

    // Sell-price bonus events 1 and 2 open around kNow, at the given rates; 0 leaves one out.
    static void OpenSellEvents(float rate1, float rate2) {
        DateTime start(2026, 5, 1), end(2026, 6, 1);
        auto events = MakeList<EventMasterInfo>({});
        auto bonuses = MakeList<BonusEventMasterInfo>({});
        if (rate1 > 0) {
            events->push_back(
                std::make_shared<EventMasterInfo>(Event(1, eEventType::ItemSellPriceBonus, start, end)));
            bonuses->push_back(std::make_shared<BonusEventMasterInfo>(BonusEventMasterInfo{1, rate1}));
        }
        if (rate2 > 0) {
            events->push_back(
                std::make_shared<EventMasterInfo>(Event(2, eEventType::ItemSellPriceBonus, start, end)));
            bonuses->push_back(std::make_shared<BonusEventMasterInfo>(BonusEventMasterInfo{2, rate2}));
        }
        // Both lists are replaced whole on each call, so a case never sees the events of the case
        // before it. With both rates 0 the lists are empty.
        EventDataManager::Instance()->SetEventMasterInfoList(events);
        EventDataManager::Instance()->SetBonusEventMasterInfoList(bonuses);
    }
};

TEST_F(ItemRulesTest, SellPriceTakesTheEventBonusOnlyForPlainFeeds) {
    // One feed for each category, with ids 1 to 8. The price cases pick a category by giving the
    // item the matching id.
    ItemDataManager::Instance()->SetFeedMasterInfoList(
        MakeList({Feed(1, eFeedCategory::Vegetable), Feed(2, eFeedCategory::Fruit),
                  Feed(3, eFeedCategory::Mushroom), Feed(4, eFeedCategory::ActiveSkill),
                  Feed(5, eFeedCategory::PassiveSkill), Feed(6, eFeedCategory::Status),
                  Feed(7, eFeedCategory::Personality), Feed(8, eFeedCategory::StarFruit)}));
    struct Case {
        const char* what;
        ItemMasterInfo item;
        float rate1, rate2;
        int price;
    };
    // The rates are multiplied before the one rounding: 15 * 1.5 * 2 is 45, while rounding after
    // the first event would give 23 * 2 = 46. Halves go away from zero, so 22.5 becomes 23 and
    // -22.5 becomes -23, and 13 * 1.1 = 14.3 becomes 14.
    const Case cases[] = {
        {"vegetable, no event", Item(1, eItemCategory::Feed, 15), 0, 0, 15},
        {"vegetable, 22.5 rounds away from zero", Item(1, eItemCategory::Feed, 15), 1.5f, 0, 23},
        {"vegetable, two events multiply", Item(1, eItemCategory::Feed, 15), 1.5f, 2.0f, 45},
        {"fruit", Item(2, eItemCategory::Feed, 5), 1.5f, 0, 8},
        {"mushroom, rounds down below a half", Item(3, eItemCategory::Feed, 13), 1.1f, 0, 14},
        {"active-skill feed", Item(4, eItemCategory::Feed, 100), 1.5f, 2.0f, 100},
        {"passive-skill feed", Item(5, eItemCategory::Feed, 100), 1.5f, 0, 100},
        {"status feed", Item(6, eItemCategory::Feed, 80), 1.5f, 0, 80},
        {"personality feed", Item(7, eItemCategory::Feed, 80), 1.5f, 0, 80},
        {"star fruit", Item(8, eItemCategory::Feed, 300), 1.5f, 0, 300},
        {"feed without a feed master", Item(99, eItemCategory::Feed, 15), 1.5f, 0, 15},
        {"not a feed, though its id has a vegetable master", Item(1, eItemCategory::Others, 15), 1.5f, 0, 15},
        {"a rate below 1 lowers the price", Item(1, eItemCategory::Feed, 15), 0.5f, 0, 8},
        {"a negative price rounds away from zero too", Item(1, eItemCategory::Feed, -15), 1.5f, 0, -23},
    };
    for (const Case& c : cases) {
        OpenSellEvents(c.rate1, c.rate2);
        EXPECT_EQ(ItemLogic::CalcItemSellPrice(c.item, kNow), c.price) << c.what;
    }
}

// The base price is 10 and the rates differ, so the price shows which events were counted.
TEST_F(ItemRulesTest, SellPriceCountsOnlyEnabledSellBonusEventsOpenAtTheGivenTime) {
    ItemDataManager::Instance()->SetFeedMasterInfoList(MakeList({Feed(1, eFeedCategory::Vegetable)}));
    ItemMasterInfo vegetable = Item(1, eItemCategory::Feed, 10);
    DateTime start(2026, 5, 1), end(2026, 6, 1);
    EventDataManager* events = EventDataManager::Instance();
    events->SetEventMasterInfoList(MakeList({
        Event(1, eEventType::ItemSellPriceBonus, start, end),
        Event(2, eEventType::ItemSellPriceBonus, start, end, false),  // disabled
        Event(3, eEventType::FarmHarvestBonus, start, end),           // another bonus kind
        Event(4, eEventType::ItemSellPriceBonus, start, end),         // open, but no bonus row
        Event(5, eEventType::ItemSellPriceBonus, end, DateTime(2026, 7, 1)),
    }));
    // Event 1 has two rows, and the expected 20 is 10 * 2, so the earlier row counts and the rate
    // of 7 is ignored. Counting the disabled event 2 as well would give 60, and the harvest event
    // 3 would give 100.
    events->SetBonusEventMasterInfoList(
        MakeList({BonusEventMasterInfo{1, 2.0f}, BonusEventMasterInfo{2, 3.0f}, BonusEventMasterInfo{3, 5.0f},
                  BonusEventMasterInfo{1, 7.0f}, BonusEventMasterInfo{5, 1.5f}}));
    struct Case {
        const char* what;
        DateTime now;
        int price;
    };
    // The start instant belongs to an event and the end instant does not. Event 5 starts exactly
    // when event 1 ends, so the price there is 10 * 1.5 = 15; if both were open it would be 30.
    for (const Case& c :
         {Case{"before every event", DateTime(2026, 4, 30), 10}, Case{"at the start instant", start, 20},
          Case{"one tick before the end", DateTime(end.Ticks() - 1), 20},
          Case{"at the end instant the next event has begun", end, 15},
          Case{"after every event", DateTime(2026, 8, 1), 10}})
        EXPECT_EQ(ItemLogic::CalcItemSellPrice(vegetable, c.now), c.price) << c.what;
}

TEST_F(ItemRulesTest, FeedListsAndCategoryTexts) {
    ItemDataManager::Instance()->SetFeedMasterInfoList(MakeList(
        {Feed(3, eFeedCategory::Fruit), Feed(1, eFeedCategory::Vegetable), Feed(2, eFeedCategory::Fruit)}));
    // The matches keep the order of the table, not of the ids, so 3 comes before 2.
    auto fruit = ItemLogic::GetFeedMasterInfoListWithCategory(eFeedCategory::Fruit);
    ASSERT_EQ(fruit.size(), 2u);
    EXPECT_EQ(fruit[0]->itemID, 3);
    EXPECT_EQ(fruit[1]->itemID, 2);
    EXPECT_TRUE(ItemLogic::GetFeedMasterInfoListWithCategory(eFeedCategory::StarFruit).empty());

    EXPECT_EQ(ItemLogic::GetFeedCategoryText(eFeedCategory::Status),
              TextManager::GetText(AllText::ItemCategoryName_FeedStatus));
    EXPECT_EQ(ItemLogic::GetFeedCategoryText(eFeedCategory::StarFruit),
              TextManager::GetText(AllText::ItemCategoryName_FeedStarFruit));
    EXPECT_EQ(ItemLogic::GetFeedCategoryText(eFeedCategory::Max), "");  // the table has no such key
    FeedMasterInfo personality = Feed(9, eFeedCategory::Personality);
    EXPECT_EQ(personality.subCategoryName(), ItemLogic::GetFeedCategoryText(eFeedCategory::Personality));
}

TEST_F(ItemRulesTest, PortableAndBattleItemsAreNewListsInTableOrder) {
    // A nonzero second field makes an item portable and a nonzero third one makes it a battle
    // item. Item 3 is in both lists and item 4 in neither, and item 5 shows that -1 counts too, so
    // the rule is "not zero" rather than "above zero".
    auto table = MakeList({OthersItemMasterInfo{1, 5, 0}, OthersItemMasterInfo{2, 0, 191},
                           OthersItemMasterInfo{3, 3, 192}, OthersItemMasterInfo{4, 0, 0},
                           OthersItemMasterInfo{5, -1, -1}});
    ItemDataManager::Instance()->SetOthersItemMasterInfoList(table);
    auto portable = ItemLogic::GetPortableOthersItemMasterInfoList();
    auto battle = ItemLogic::GetBattleOthersItemMasterInfoList();
    auto ids = [](const auto& list) {
        std::vector<int> out;
        for (const auto& r : list) out.push_back(r->itemID);
        return out;
    };
    EXPECT_EQ(ids(portable), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(ids(battle), (std::vector<int>{2, 3, 5}));
    // Changing the returned lists must leave the table and the next answer as they were.
    portable.erase(portable.begin());
    battle.clear();
    EXPECT_EQ(table->size(), 5u);
    EXPECT_EQ(ids(ItemLogic::GetPortableOthersItemMasterInfoList()), (std::vector<int>{1, 3, 5}));
}

// Skill 11 is taught by feed 101 (second effect row), skill 12 by feed 102 whose manure is missing,
// skill 13 by no feed; feed 103 teaches nothing.
class SkillLinkTest : public ItemRulesTest {
protected:
    // The base SetUp has to come first: it clears the tables, and would wipe these rows if it ran
    // after them.
    void SetUp() override {
        ItemRulesTest::SetUp();
        ItemDataManager* items = ItemDataManager::Instance();
        items->SetFeedEffectMasterInfoList(MakeList({
            Effect(1, 101, eFeedEffectType::BuddyExp, 11),  // a variety, not a skill
            Effect(2, 101, eFeedEffectType::Skill, 11),
            Effect(3, 102, eFeedEffectType::Skill, 12),
            Effect(4, 104, eFeedEffectType::Skill, 11),  // a second feed of skill 11: never reached
            Effect(5, 103, eFeedEffectType::Status, 13),
        }));
        // The second field is the feed a manure is made from, 0 for a normal one. Feed 101 and the
        // normal kind have two rows each, which shows that the first is taken: 301 before 305, and
        // 300 before 302.
        items->SetManureMasterInfoList(MakeList({
            ManureMasterInfo{301, 101, 10},
            ManureMasterInfo{300, 0, 10},
            ManureMasterInfo{302, 0, 30},
            ManureMasterInfo{303, 103, 10},
            ManureMasterInfo{304, 999, 10},  // made from an item without feed effects
            ManureMasterInfo{305, 101, 20},
        }));
    }
};

TEST_F(SkillLinkTest, SkillsFeedsAndManuresLinkByFirstMatch) {
    auto effect = ItemLogic::GetSkillFeedEffectMasterInfo(11);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->feedEffectID, 2);
    // The value 13 does occur in the table, but in a Status effect, so it must not be taken for a
    // skill.
    EXPECT_EQ(ItemLogic::GetSkillFeedEffectMasterInfo(13), nullptr);

    ASSERT_TRUE(ItemLogic::GetNormalManureMasterInfo());
    EXPECT_EQ(ItemLogic::GetNormalManureMasterInfo()->itemID, 300);

    struct Case {
        int skillID;
        int manureItemID;  // 0: none
    };
    // Skill 11 leads to effect 2, from there to feed 101 and on to its first manure, 301. Skill 12
    // gets as far as feed 102, which has no manure. Skill 0 must not end up at the normal manures,
    // whose feed field is also 0.
    for (Case c : {Case{11, 301}, Case{12, 0}, Case{13, 0}, Case{0, 0}}) {
        auto manure = ItemLogic::GetManureMasterInfoWithSkillID(c.skillID);
        EXPECT_EQ(manure ? manure->itemID : 0, c.manureItemID) << "skill " << c.skillID;
    }
    // Here the first field of Case holds a feed's item id, not a skill. Feed 103 teaches nothing
    // and still finds manure 303, because this lookup compares the feed id alone.
    for (Case c : {Case{101, 301}, Case{103, 303}, Case{102, 0}}) {
        auto manure = ItemLogic::GetManureMasterInfoWithSkillFeedItemID(c.skillID);
        EXPECT_EQ(manure ? manure->itemID : 0, c.manureItemID) << "feed " << c.skillID;
    }

    struct Back {
        int manureItemID;
        int skillID;
    };
    // The way back: manure 305 is made from feed 101, whose skill effect names 11. The rest answer
    // 0, each for its own reason: 300 has no feed, 303 a feed without a skill effect, 304 a feed
    // without effects, and 777 is not in the table.
    for (Back b : {Back{301, 11}, Back{305, 11}, Back{300, 0}, Back{303, 0}, Back{304, 0}, Back{777, 0}})
        EXPECT_EQ(ItemLogic::GetSkillIDWithManureItemID(b.manureItemID), b.skillID)
            << "manure " << b.manureItemID;
}

TEST_F(SkillLinkTest, WithoutTablesEveryLinkIsMissing) {
    // SetUp has filled the tables, so they are emptied again here.
    ClearItemAndEventTables();
    EXPECT_EQ(ItemLogic::GetSkillFeedEffectMasterInfo(11), nullptr);
    EXPECT_EQ(ItemLogic::GetNormalManureMasterInfo(), nullptr);
    EXPECT_EQ(ItemLogic::GetManureMasterInfoWithSkillID(11), nullptr);
    EXPECT_EQ(ItemLogic::GetSkillIDWithManureItemID(301), 0);
    EXPECT_TRUE(ItemLogic::GetPortableOthersItemMasterInfoList().empty());
    // With neither feed masters nor events, the item's own price comes back unchanged.
    EXPECT_EQ(ItemLogic::CalcItemSellPrice(Item(1, eItemCategory::Feed, 15), kNow), 15);
}

}  // namespace
