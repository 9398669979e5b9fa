/*
 * Pins down the rules that a player record keeps: limits on money, experience and item counts,
 * lists without duplicate ids, monster sorting, party look-ups, and how a monster relates to its
 * master data. The fixture puts monster and item masters into their managers before each test and
 * resets the services afterwards. A monster reaches its master through a link that ResetMasterInfo
 * or PlayerDataManager sets, so tests that sort by rarity or element make the links first. The
 * monster copy tests reuse the fixture and compare master pointers to tell the shared record from
 * a monster's own copy.
 */
#include "data/PlayerInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <type_traits>
#include <vector>

#include "data/PlayerDataManager.h"
#include "data/PlayerTestTables.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"

using namespace player_test;

namespace {

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_monsters = InstallMonsterMasters();
        // Maximum counts of 99 and 5 drive the item tests below. An id outside these two, such as
        // 999999, has no master.
        ItemDataManager::Instance()->SetItemMasterInfoList(
            MakeList({ItemMast(100001, "きずぐすり", 99), ItemMast(100002, "まんたんぐすり", 5)}));
    }
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }

    std::vector<int> MonsterOrder() const {
        std::vector<int> ids;
        for (const auto& m : player.monsterList) ids.push_back(m->playerMonsterID);
        return ids;
    }

    // The installed list itself, kept for pointer comparisons: index 0 is the record that monsters
    // of kind 1 link to, and index 2 is kind 3.
    MasterList<MonsterMasterInfo> m_monsters;
    PlayerInfo player;
};

TEST_F(PlayerInfoTest, ANewRecordHoldsTheDefaults) {
    EXPECT_FALSE(player.IsInitialized());
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.gender, eGender::Male);
    EXPECT_EQ(player.gm, 1000);
    EXPECT_EQ(player.rm, 0);
    EXPECT_EQ(player.ring, 0);
    EXPECT_EQ(player.bp, 100);
    EXPECT_EQ(player.maxBP, 100);
    EXPECT_EQ(player.rank, 1);
    EXPECT_EQ(player.maxMonsterNum, 50);
    EXPECT_EQ(player.maxPartyCost, 100);
    for (int v : {player.hairStyle, player.hairColor, player.face, player.skinColor, player.eyeColor})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(player.tops, 17);
    EXPECT_EQ(player.bottoms, 19);
    EXPECT_EQ(player.questMonsterExpRate, 1.0f);
    EXPECT_EQ(player.questBuddyExpRate, 1.0f);
    EXPECT_EQ(player.worldID, 1);
    EXPECT_EQ(player.areaID, 1);
    EXPECT_EQ(player.difficulty, eQuestDifficulty::Normal);
    EXPECT_EQ(player.loginTime, engine::DateTime::MinValue);
    EXPECT_EQ(player.monsterSortType(), eMonsterSortType::Level);
    EXPECT_FALSE(player.isPartyMemberGivenPriority());
    EXPECT_EQ(player.supporterInfo(), nullptr);
    EXPECT_EQ(player.opponentInfo(), nullptr);
    EXPECT_TRUE(player.monsterList.empty());
    EXPECT_TRUE(player.partyList.empty());
    EXPECT_TRUE(player.itemList.empty());
    EXPECT_TRUE(player.arenaPartyList.empty());
    EXPECT_TRUE(player.opponentMonsterList.empty());

    player.name = "リク";
    EXPECT_TRUE(player.IsInitialized());
    EXPECT_FALSE(player.IsInRaidBossBattle());
    player.raidBossBattleUserID = 77;
    EXPECT_TRUE(player.IsInRaidBossBattle());
}

// Runs the same table through the three currencies. The result is held within 0 and 99,999,999,
// and the sum must not be formed in a plain int: 99,999,999 + INT_MAX is 2,247,483,646, above the
// int limit of 2,147,483,647.
TEST_F(PlayerInfoTest, CurrenciesStayWithinZeroAndTheMaximum) {
    struct Case {
        int balance;
        int add;
        int expected;
    };
    const Case cases[] = {
        {1000, -5000, 0},                   // a payment above the balance stops at 0
        {99'999'995, 10, 99'999'999},       // the top is kept
        {500, 0, 500},                      // nothing added, nothing changed
        {500, -500, 0},                     //
        {99'999'999, INT_MAX, 99'999'999},  // the sum would not fit an int
        {0, INT_MIN, 0},
        {-20, 5, 0},  // a balance set out of range directly is brought back in
    };
    using Add = void (PlayerInfo::*)(int);
    struct Currency {
        int PlayerInfo::*field;
        Add add;
    };
    const Currency currencies[] = {{&PlayerInfo::gm, &PlayerInfo::AddGM},
                                   {&PlayerInfo::rm, &PlayerInfo::AddRM},
                                   {&PlayerInfo::ring, &PlayerInfo::AddRing}};
    for (const Currency& currency : currencies) {
        for (const Case& c : cases) {
            // Set on the field directly, which skips the limits; that is how the row starting at
            // -20 is possible. -20 + 5 is -15, and the result is 0.
            player.*currency.field = c.balance;
            (player.*currency.add)(c.add);
            EXPECT_EQ(player.*currency.field, c.expected) << c.balance << " + " << c.add;
        }
    }
    // Each changes its own balance only.
    player.gm = 1;
    player.rm = 2;
    player.ring = 3;
    player.AddRM(10);
    EXPECT_EQ(player.gm, 1);
    EXPECT_EQ(player.rm, 12);
    EXPECT_EQ(player.ring, 3);
}

// A negative amount is ignored, not subtracted: 40 stays 40. At the top the value stops at
// INT_MAX, where 40 + INT_MAX would overflow.
TEST_F(PlayerInfoTest, RankExperienceOnlyGrows) {
    player.AddRankExp(40);
    player.AddRankExp(-100);
    EXPECT_EQ(player.rankExp, 40);
    player.AddRankExp(INT_MAX);
    EXPECT_EQ(player.rankExp, INT_MAX);
    EXPECT_EQ(player.rank, 1);  // the rank rules recompute it, not this
}

// Adding merges into the entry that is held, up to the master's maximum: 97 + 5 is 102 and stops
// at 99, and a new entry of 8 with a limit of 5 starts at 5. Counts of 0 or less change nothing,
// and an item without a master is not added.
TEST_F(PlayerInfoTest, AddingItemsStopsAtTheMastersMaximum) {
    struct Case {
        const char* what;
        int itemID;
        int held;  // -1: no entry yet
        int add;
        int expected;  // -1: still no entry
    };
    const Case cases[] = {
        {"up to the maximum", 100001, 97, 5, 99},
        {"a fresh entry", 100001, -1, 3, 3},
        {"a fresh entry above the maximum", 100002, -1, 8, 5},
        {"a count of 0", 100001, 10, 0, 10},
        {"a negative count", 100001, 10, -4, 10},
        {"no master", 999999, -1, 5, -1},
        {"a sum beyond int", 100001, 98, INT_MAX, 99},
    };
    for (const Case& c : cases) {
        PlayerInfo p;
        if (c.held >= 0) {
            auto entry = std::make_shared<PlayerItemInfo>();
            entry->itemID = c.itemID;
            entry->num = c.held;
            p.itemList.push_back(entry);
        }
        p.AddItem(c.itemID, c.add);
        std::shared_ptr<PlayerItemInfo> entry = p.GetItemInfoByItemID(c.itemID);
        if (c.expected < 0) {
            EXPECT_EQ(entry, nullptr) << c.what;
            EXPECT_TRUE(p.itemList.empty()) << c.what;
        } else {
            ASSERT_NE(entry, nullptr) << c.what;
            EXPECT_EQ(entry->num, c.expected) << c.what;
            EXPECT_EQ(p.itemList.size(), 1u) << c.what;
        }
    }
}

// Starting from 3, removing 3 leaves 0 and the entry goes, while removing 2 leaves 1. Removing
// more than is held also just drops the entry, and a negative count is ignored, so RemoveItem
// cannot be used to add.
TEST_F(PlayerInfoTest, RemovingItemsDropsEntriesThatFallBelowOne) {
    struct Case {
        int remove;
        int expected;  // -1: the entry is gone
    };
    const Case cases[] = {{3, -1}, {2, 1}, {5, -1}, {0, 3}, {-2, 3}, {INT_MAX, -1}};
    for (const Case& c : cases) {
        PlayerInfo p;
        p.AddItem(100001, 3);
        p.RemoveItem(100001, c.remove);
        std::shared_ptr<PlayerItemInfo> entry = p.GetItemInfoByItemID(100001);
        if (c.expected < 0) {
            EXPECT_EQ(entry, nullptr) << c.remove;
        } else {
            ASSERT_NE(entry, nullptr) << c.remove;
            EXPECT_EQ(entry->num, c.expected) << c.remove;
        }
    }
    PlayerInfo p;
    p.RemoveItem(100001, 1);  // nothing held: nothing happens
    EXPECT_TRUE(p.itemList.empty());
}

TEST_F(PlayerInfoTest, TheShownItemListLeavesOutEntriesAtZero) {
    for (int id : {3, 1, 2}) {
        auto entry = std::make_shared<PlayerItemInfo>();
        entry->itemID = id;
        // Only item 1 is at zero, and it sits in the middle of the list, so the shown entries 3
        // and 2 also prove that the list order is kept and not sorted by id.
        entry->num = id == 1 ? 0 : 4;
        player.itemList.push_back(entry);
    }
    RecordList<PlayerItemInfo> shown = player.GetItemInfoList();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], player.itemList[0]);  // the listed entries themselves, in list order
    EXPECT_EQ(shown[1], player.itemList[2]);
    ASSERT_NE(player.GetItemInfoByItemID(1), nullptr);  // found whatever its count
    EXPECT_EQ(player.GetItemInfoByItemID(1)->num, 0);
}

TEST_F(PlayerInfoTest, MonstersAreAddedOncePerPlayerMonsterID) {
    auto first = Owned(11, 1, 5);
    player.AddMonsterInfo(first);
    player.AddMonsterInfo(Owned(11, 2, 30));
    player.AddMonsterInfo(nullptr);
    ASSERT_EQ(player.monsterList.size(), 1u);
    EXPECT_EQ(player.GetMonsterInfoByPlayerMonsterID(11), first);
    EXPECT_EQ(player.GetMonsterInfoByPlayerMonsterID(12), nullptr);

    // The listed monster is handed out itself, so callers change it in place.
    player.GetMonsterInfoByPlayerMonsterID(11)->level = 6;
    EXPECT_EQ(first->level, 6);
}

// Arena slots are set to 0 in place, so the other members keep their positions and a repeated id
// is cleared each time: 12, 11, 0, 11, 0 becomes 12, 0, 0, 0, 0. Quest parties and
// supportPlayerMonsterID keep the id, which afterwards names no owned monster, and a party look-up
// then gives null for that slot.
TEST_F(PlayerInfoTest, RemovingAMonsterClearsItFromTheArenaPartiesOnly) {
    auto leaving = Owned(11, 1);
    player.AddMonsterInfo(leaving);
    player.AddMonsterInfo(Owned(12, 2));
    player.partyList = {Party({11, 12, 0, 0})};
    player.arenaPartyList = {ArenaParty({12, 11, 0, 11, 0}), ArenaParty({0, 0, 0, 0, 11})};
    player.supportPlayerMonsterID = 11;

    player.RemoveMonsterInfo(leaving);

    EXPECT_EQ(player.GetMonsterInfoByPlayerMonsterID(11), nullptr);
    EXPECT_EQ(player.monsterList.size(), 1u);
    EXPECT_EQ(player.arenaPartyList[0]->playerMonsterIDList, (std::vector<int>{12, 0, 0, 0, 0}));
    EXPECT_EQ(player.arenaPartyList[1]->playerMonsterIDList, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(player.partyList[0]->playerMonsterIDList, (std::vector<int>{11, 12, 0, 0}));
    EXPECT_EQ(player.supportPlayerMonsterID, 11);
}

// Two different tests are at work: the monster list is searched by pointer, the arena parties by
// playerMonsterID. An equal copy therefore removes nothing from the list but still clears the
// slots.
TEST_F(PlayerInfoTest, RemovingTakesThatVeryRecordNotAnEqualOne) {
    player.AddMonsterInfo(Owned(11, 1));
    player.arenaPartyList = {ArenaParty({11, 0, 0, 0, 0})};
    player.RemoveMonsterInfo(Owned(11, 1));  // an equal record that is not listed
    EXPECT_EQ(player.monsterList.size(), 1u);
    // Its id still leaves the arena parties.
    EXPECT_EQ(player.arenaPartyList[0]->playerMonsterIDList[0], 0);

    // The list's own entry may be passed; it is removed safely.
    player.RemoveMonsterInfo(player.monsterList[0]);
    EXPECT_TRUE(player.monsterList.empty());
}

TEST_F(PlayerInfoTest, UpdatePlayerPartyMonsterCopiesIntoTheListedMonster) {
    auto listed = Owned(11, 1, 5);
    player.AddMonsterInfo(listed);
    PlayerMonsterInfo update = *Owned(11, 1, 42);
    update.exp = 900;
    player.UpdatePlayerPartyMonster(update, 11);
    EXPECT_EQ(player.monsterList[0], listed);  // the same record, new values
    EXPECT_EQ(listed->level, 42);
    EXPECT_EQ(listed->exp, 900);
    player.UpdatePlayerPartyMonster(*Owned(13, 1, 99), 13);  // no such monster
    EXPECT_EQ(player.monsterList.size(), 1u);
}

TEST_F(PlayerInfoTest, SortingFollowsTheSortTypeAndEndsInTheBaseOrder) {
    // playerMonsterID, monsterID (1 rare fire, 2 normal water, 3 legendary dark, 9 no master),
    // level, cost.
    const int rows[][4] = {{21, 2, 10, 7}, {22, 1, 30, 3}, {23, 3, 10, 9}, {24, 1, 30, 3}, {20, 2, 10, 7}};
    struct Case {
        eMonsterSortType sortType;
        std::vector<int> order;
    };
    // Worked through for Level: 22 and 24 lead with level 30, both kind 1, so their own ids
    // decide; at level 10 come 20 and 21 of kind 2, then 23 of kind 3. The input order 21, 22, 23,
    // 24, 20 matches none of the results.
    const Case cases[] = {
        // level descending; ties by monsterID, then playerMonsterID
        {eMonsterSortType::Level, {22, 24, 20, 21, 23}},
        // rarity descending
        {eMonsterSortType::Rarity, {23, 22, 24, 20, 21}},
        // element ascending: fire 1, water 2, dark 5
        {eMonsterSortType::Element, {22, 24, 20, 21, 23}},
        // the monster's own cost ascending
        {eMonsterSortType::Cost, {22, 24, 20, 21, 23}},
        // a value outside the enumeration sorts by level
        {static_cast<eMonsterSortType>(9), {22, 24, 20, 21, 23}},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, as sorting works in place and a list already sorted by the last
        // case could hide a broken comparison.
        player.monsterList.clear();
        for (const auto& r : rows) player.monsterList.push_back(Owned(r[0], r[1], r[2], r[3]));
        player.ResetMasterInfo();
        player.SetMonsterSortType(c.sortType);
        player.SortMonsterInfoList();
        EXPECT_EQ(MonsterOrder(), c.order) << static_cast<int>(c.sortType);
    }
}

// Kind 9 has no master and takes the lowest place on both scales: first when elements ascend
// (none, fire, dark), last when rarities descend (legendary, rare, none).
TEST_F(PlayerInfoTest, TheElementAndRarityOrdersPlaceMonstersWithoutAMaster) {
    player.monsterList = {Owned(1, 9), Owned(2, 1), Owned(3, 3)};
    player.ResetMasterInfo();
    ASSERT_EQ(player.monsterList[0]->monsterMaster(), nullptr);
    player.SetMonsterSortType(eMonsterSortType::Element);
    player.SortMonsterInfoList();
    EXPECT_EQ(MonsterOrder(), (std::vector<int>{1, 2, 3}));
    player.SetMonsterSortType(eMonsterSortType::Rarity);
    player.SortMonsterInfoList();
    EXPECT_EQ(MonsterOrder(), (std::vector<int>{3, 2, 1}));
}

// A comparison by subtraction would go wrong here, as INT_MIN - INT_MAX does not fit an int. Level
// sorting needs no master, so the links are not set.
TEST_F(PlayerInfoTest, ExtremeValuesSortByTheirSignNotAnOverflowingDifference) {
    player.monsterList = {Owned(1, 1, INT_MIN), Owned(2, 1, INT_MAX), Owned(3, 1, 0), Owned(4, 1, -5)};
    player.SortMonsterInfoList();
    EXPECT_EQ(MonsterOrder(), (std::vector<int>{2, 3, 4, 1}));

    // The tie-breaker compares monsterID and then playerMonsterID, and only the sign of its result
    // has a meaning. The two checks put the extremes first in one id and then in the other.
    PlayerInfo::MonsterBaseComparer base;
    EXPECT_LT(base.Compare(*Owned(1, INT_MIN), *Owned(1, INT_MAX)), 0);
    EXPECT_GT(base.Compare(*Owned(INT_MAX, 1), *Owned(INT_MIN, 1)), 0);
}

// Membership is looked up in each quest party, not just the selected one: 4 is in the second party
// and 2 in the last slot of the third. With levels 20 and 1 they still go ahead of 1, 5 and 3,
// whose levels are 99, 70 and 50.
TEST_F(PlayerInfoTest, PartyPriorityPutsAnyQuestPartyMemberFirst) {
    player.monsterList = {Owned(1, 1, 99), Owned(2, 1, 1), Owned(3, 2, 50), Owned(4, 2, 20), Owned(5, 3, 70)};
    player.partyList = {Party({0, 0, 0, 0}), Party({0, 4, 0, 0}), Party({0, 0, 0, 2})};
    player.arenaPartyList = {ArenaParty({5, 0, 0, 0, 0})};  // arena parties do not count
    player.supportPlayerMonsterID = 3;                      // nor does the lent supporter
    player.SetIsPartyMemberGivenPriority(true);
    player.SortMonsterInfoList();
    // Members by level among themselves, then the others by level.
    EXPECT_EQ(MonsterOrder(), (std::vector<int>{4, 2, 1, 5, 3}));

    player.SetIsPartyMemberGivenPriority(false);
    player.SortMonsterInfoList();
    EXPECT_EQ(MonsterOrder(), (std::vector<int>{1, 5, 3, 4, 2}));
}

// Level, Rarity, Element and Cost form a ring. A value outside it, here -1 and 4, goes to Level
// and so leads back into the ring.
TEST_F(PlayerInfoTest, TheNextSortTypeGoesRound) {
    const std::pair<eMonsterSortType, eMonsterSortType> steps[] = {
        {eMonsterSortType::Level, eMonsterSortType::Rarity},
        {eMonsterSortType::Rarity, eMonsterSortType::Element},
        {eMonsterSortType::Element, eMonsterSortType::Cost},
        {eMonsterSortType::Cost, eMonsterSortType::Level},
        {static_cast<eMonsterSortType>(-1), eMonsterSortType::Level},
        {static_cast<eMonsterSortType>(4), eMonsterSortType::Level},
    };
    for (const auto& [from, to] : steps)
        EXPECT_EQ(PlayerInfo::CalcNextMosnterSortType(from), to) << static_cast<int>(from);
}

// There are five places, 0 to 4. The record has no parties in its lists here, so the wrap depends
// on a fixed count and not on the list sizes.
TEST_F(PlayerInfoTest, PartySelectionWrapsBothWays) {
    const std::pair<int, int> prev[] = {{0, 4}, {1, 0}, {4, 3}};
    const std::pair<int, int> next[] = {{4, 0}, {0, 1}, {3, 4}};
    for (const auto& [from, to] : prev) {
        player.partyIndex = from;
        player.SelectPrevParty();
        EXPECT_EQ(player.partyIndex, to);
        player.arenaPartyIndex = from;
        player.SelectPrevArenaParty();
        EXPECT_EQ(player.arenaPartyIndex, to);
    }
    for (const auto& [from, to] : next) {
        player.partyIndex = from;
        player.SelectNextParty();
        EXPECT_EQ(player.partyIndex, to);
        player.arenaPartyIndex = from;
        player.SelectNextArenaParty();
        EXPECT_EQ(player.arenaPartyIndex, to);
    }
}

TEST_F(PlayerInfoTest, PartyMonstersResolveMemberIdsToOwnedMonsters) {
    player.monsterList = {Owned(11, 1), Owned(12, 2), Owned(13, 3)};
    for (int i = 0; i < 5; ++i) player.partyList.push_back(Party({0, 0, 0, 0}));
    player.partyList[2] = Party({12, 0, 99, 11});  // 99 names no owned monster
    player.partyIndex = 2;

    // -1 stands for the selected party, here index 2. Other values outside the list, such as 5 and
    // -2, give null.
    EXPECT_EQ(player.GetPartyInfo(-1), player.partyList[2]);
    EXPECT_EQ(player.GetPartyInfo(0), player.partyList[0]);
    EXPECT_EQ(player.GetPartyInfo(5), nullptr);
    EXPECT_EQ(player.GetPartyInfo(-2), nullptr);

    // The result has four slots in member order. Id 12 is the second owned monster; 0 and the
    // unknown 99 both give null, so callers must test each slot.
    auto slots = player.GetPartyMonsterInfoList(-1);
    EXPECT_EQ(slots[0], player.monsterList[1]);  // the leader
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], nullptr);
    EXPECT_EQ(slots[3], player.monsterList[0]);
    for (const auto& slot : player.GetPartyMonsterInfoList(7)) EXPECT_EQ(slot, nullptr);

    // A party sent with fewer ids leaves the remaining slots empty.
    player.partyList[0] = Party({13});
    slots = player.GetPartyMonsterInfoList(0);
    EXPECT_EQ(slots[0], player.monsterList[2]);
    EXPECT_EQ(slots[3], nullptr);

    // Arena parties have one slot per member id.
    player.arenaPartyList = {ArenaParty({0, 0, 0, 0, 0}), ArenaParty({13, 0, 0, 0, 12})};
    player.arenaPartyIndex = 1;
    RecordList<PlayerMonsterInfo> arena = player.GetArenaPartyMonsterInfoList(-1);
    ASSERT_EQ(arena.size(), 5u);
    EXPECT_EQ(arena[0], player.monsterList[2]);
    EXPECT_EQ(arena[4], player.monsterList[1]);
    EXPECT_EQ(player.GetArenaPartyInfo(0), player.arenaPartyList[0]);
    // A missing arena party gives an empty list, unlike the quest form, which still returns its
    // fixed slots, all null.
    EXPECT_TRUE(player.GetArenaPartyMonsterInfoList(2).empty());
}

// GetQuestInfo changes the record: an unknown quest is added with the player's userID and zero
// counts, and the next call returns that same object. So a plain look-up can make the list longer.
TEST_F(PlayerInfoTest, AskingForAQuestRecordsIt) {
    player.userID = 501;
    std::shared_ptr<PlayerQuestInfo> quest = player.GetQuestInfo(1002);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->userID, 501);
    EXPECT_EQ(quest->questID, 1002);
    EXPECT_EQ(quest->playCount, 0);
    EXPECT_EQ(quest->clearCount, 0);
    EXPECT_EQ(quest->clearTime.ToString("yyyy-MM-dd HH:mm:ss"), "2000-01-01 00:00:00");
    EXPECT_EQ(player.questList.size(), 1u);
    EXPECT_EQ(player.GetQuestInfo(1002), quest);
    EXPECT_EQ(player.questList.size(), 1u);

    auto other = std::make_shared<PlayerQuestInfo>();
    other->questID = 1002;
    player.AddQuestInfo(other);  // already listed
    EXPECT_EQ(player.questList.size(), 1u);
}

// The farm listed first wins over a later one with the same farmID. Unlike with quests, asking for
// an unknown farm returns null.
TEST_F(PlayerInfoTest, FarmsAndTutorialsAreListedOnce) {
    auto farm = std::make_shared<PlayerFarmInfo>();
    farm->farmID = 3;
    player.AddFarmInfo(farm);
    auto again = std::make_shared<PlayerFarmInfo>();
    again->farmID = 3;
    player.AddFarmInfo(again);
    EXPECT_EQ(player.farmList.size(), 1u);
    EXPECT_EQ(player.GetFarmInfo(3), farm);
    EXPECT_EQ(player.GetFarmInfo(4), nullptr);

    EXPECT_FALSE(player.CheckTutorialPlayed(8));
    player.AddTutorialPlayed(8);
    player.AddTutorialPlayed(8);
    EXPECT_TRUE(player.CheckTutorialPlayed(8));
    EXPECT_EQ(player.tutorialPlayedList.size(), 1u);
}

// A supporter whose userID is 0 means nobody, so setting one also resets the 4 that
// questSupporterUserID held. The getter hides such a supporter behind null.
TEST_F(PlayerInfoTest, TheSupporterCountsOnlyWithAUserIdOfOneOrMore) {
    auto nobody = std::make_shared<PlayerQuestSupporterInfo>();
    player.questSupporterUserID = 4;
    player.supporterInfo(nobody);
    EXPECT_EQ(player.questSupporterUserID, 0);
    EXPECT_EQ(player.supporterInfo(), nullptr);

    auto friendly = std::make_shared<PlayerQuestSupporterInfo>();
    friendly->userID = 7;
    player.supporterInfo(friendly);
    EXPECT_EQ(player.questSupporterUserID, 7);
    EXPECT_EQ(player.supporterInfo(), friendly);

    player.supporterInfo(nullptr);
    EXPECT_EQ(player.questSupporterUserID, 0);
    EXPECT_EQ(player.supporterInfo(), nullptr);

    auto opponent = std::make_shared<ArenaEventOpponentInfo>();
    // The opponent's userID is judged when it is read, not when it is set: the same object is
    // hidden at 0 and appears once its userID becomes 1, with no second call of the setter.
    player.opponentInfo(opponent);
    EXPECT_EQ(player.opponentInfo(), nullptr);
    opponent->userID = 1;
    EXPECT_EQ(player.opponentInfo(), opponent);
}

// --- Sub-records ---

TEST(PlayerSubInfoTest, NewPartiesHoldEmptySlots) {
    // The id 0 marks an empty slot. The lists have their full length from the start, four for a
    // quest party and five for an arena party, so slots can be assigned by index.
    EXPECT_EQ(PlayerPartyInfo().playerMonsterIDList, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(PlayerArenaPartyInfo().playerMonsterIDList, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(PlayerSubInfoTest, OnlyReqOneAsksForAReview) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [req, asks] : cases) {
        PlayerReviewInfo review;
        review.Req = req;
        EXPECT_EQ(review.CheckReq(), asks) << req;
    }
}

// --- Monster records and their masters ---

class PlayerMonsterInfoTest : public PlayerInfoTest {
protected:
    // Builds a monster of kind 3 with values away from the defaults, so a field that CopyTo leaves
    // out shows up in a JSON comparison. It is linked to the shared master before it is returned,
    // and the returned value keeps that link.
    static PlayerMonsterInfo Grown() {
        PlayerMonsterInfo m = *Owned(31, 3, 40, 12);
        m.userID = 501;
        m.exp = 1234;
        m.hp = 80;
        m.maxHP = 300;
        m.feedEffectGut = 6;
        m.activeSkillIDList = {101, 102, 0, 0, 0, 0};
        m.activeSkillLevelList = {3, 1, 1, 1, 1, 1};
        m.passiveSkillIDList = {201, 0, 0, 0, 0, 0};
        m.passiveSkillLevelList = {2, 1, 1, 1, 1, 1};
        m.limitOverCount = 2;
        m.isFavorite = true;
        m.skillBoostPoint = 4;
        m.ResetMasterInfo();
        return m;
    }
};

// The static_assert makes a writable master a build error, since one write would reach every
// monster linked to the same record. At run time the pointer must be the installed record itself,
// and a reset with an unknown monsterID clears the old link.
TEST_F(PlayerMonsterInfoTest, MastersHandedOutCannotBeWrittenThrough) {
    static_assert(std::is_const_v<
                      std::remove_reference_t<decltype(*std::declval<PlayerMonsterInfo>().monsterMaster())>>,
                  "a monster's master must be read-only");
    PlayerMonsterInfo m = *Owned(1, 3);
    m.ResetMasterInfo();
    EXPECT_EQ(m.monsterMaster(), (*m_monsters)[2]);  // the shared record itself

    m.monsterID = 42;  // no such master
    m.ResetMasterInfo();
    EXPECT_EQ(m.monsterMaster(), nullptr);
}

// After a copy the target's master has equal contents but another address. Changing the target's
// skill list must not reach the source, so the lists are copied as values.
TEST_F(PlayerMonsterInfoTest, CopyingIntoAFreshMonsterGivesEqualValuesAndItsOwnMaster) {
    const PlayerMonsterInfo source = Grown();
    PlayerMonsterInfo target;
    source.CopyTo(target);
    EXPECT_EQ(JsonWrapper::ToJson(target), JsonWrapper::ToJson(source));
    ASSERT_NE(target.monsterMaster(), nullptr);
    EXPECT_NE(target.monsterMaster(), source.monsterMaster());  // a record of its own
    EXPECT_EQ(target.monsterMaster()->name, "やみドラゴン");

    target.activeSkillIDList[0] = 999;
    EXPECT_EQ(source.activeSkillIDList[0], 101);
}

TEST_F(PlayerMonsterInfoTest, CopyingOverwritesTheTargetsSkillListsFromTheStart) {
    PlayerMonsterInfo target;
    target.passiveSkillIDList = {7, 7, 7, 7, 7, 7, 7, 7};  // longer than the source's: keeps its tail
    target.activeSkillLevelList = {9, 9};                  // shorter: grows to hold the copy
    // The copy goes by position: the six source entries replace the first six of the target. A
    // list of eight therefore keeps its last two 7s, and a list of two grows to six.
    Grown().CopyTo(target);
    EXPECT_EQ(target.passiveSkillIDList, (std::vector<int>{201, 0, 0, 0, 0, 0, 7, 7}));
    EXPECT_EQ(target.activeSkillLevelList, (std::vector<int>{3, 1, 1, 1, 1, 1}));
}

// Copying a monster into one linked to the shared master must leave that master as it was, for
// every other monster of the kind links to it too.
TEST_F(PlayerMonsterInfoTest, CopyingIntoALinkedMonsterLeavesTheSharedMasterAlone) {
    player.monsterList = {Owned(1, 1), Owned(2, 1)};
    player.ResetMasterInfo();
    const std::shared_ptr<MonsterMasterInfo> shared = (*m_monsters)[0];
    ASSERT_EQ(player.monsterList[0]->monsterMaster(), shared);
    // A text snapshot, because comparing pointers would show a changed master as equal to itself.
    const std::string before = JsonWrapper::ToJson(*shared);

    Grown().CopyTo(*player.monsterList[0]);  // a dragon over a wolf

    EXPECT_EQ(JsonWrapper::ToJson(*shared), before);
    EXPECT_EQ(shared->name, "ほのおオオカミ");
    EXPECT_EQ(player.monsterList[1]->monsterMaster(), shared);
    EXPECT_EQ(player.monsterList[1]->monsterMaster()->rarity, eMonsterRarity::Rare);
    ASSERT_NE(player.monsterList[0]->monsterMaster(), shared);
    EXPECT_EQ(player.monsterList[0]->monsterMaster()->name, "やみドラゴン");
    EXPECT_EQ(player.monsterList[0]->monsterMaster()->rarity, eMonsterRarity::Legendary);
}

TEST_F(PlayerMonsterInfoTest, ATargetsOwnMasterKeepsWhatTheSourceMasterLacks) {
    MonsterMasterInfo withLocks = MonsterMast(5, "かぎつき");
    withLocks.activeSkillLockList = std::vector<bool>(6, true);
    PlayerMonsterInfo target;
    target.monsterMaster(std::make_shared<const MonsterMasterInfo>(withLocks));
    // Holding this pointer keeps the old master alive, so the new one cannot reuse its address and
    // the comparison below means something.
    const auto ownBefore = target.monsterMaster();

    // The result is built from both masters: the source's values replace the target's, but an
    // optional list the source lacks is kept from the target, here the six locks. The old master
    // object is left untouched and a new one takes its place.
    Grown().CopyTo(target);  // the dragon master has no lock list
    EXPECT_NE(target.monsterMaster(), ownBefore);
    EXPECT_EQ(ownBefore->name, "かぎつき");
    EXPECT_EQ(target.monsterMaster()->name, "やみドラゴン");
    ASSERT_TRUE(target.monsterMaster()->activeSkillLockList.has_value());
    EXPECT_EQ(*target.monsterMaster()->activeSkillLockList, std::vector<bool>(6, true));

    PlayerMonsterInfo masterless = *Owned(6, 42);
    masterless.CopyTo(target);
    EXPECT_EQ(target.monsterMaster(), nullptr);  // the copy mirrors its source
}

// The JSON carries the master's values, so reading makes a separate object. ResetMasterInfo then
// swaps it for the shared record.
TEST_F(PlayerMonsterInfoTest, AMasterReadFromJsonIsTheMonstersOwnCopy) {
    const PlayerMonsterInfo source = Grown();
    engine::Result<PlayerMonsterInfo> read =
        JsonWrapper::ToObject<PlayerMonsterInfo>(JsonWrapper::ToJson(source));
    ASSERT_TRUE(read) << read.Error();
    ASSERT_NE(read->monsterMaster(), nullptr);
    EXPECT_NE(read->monsterMaster(), source.monsterMaster());
    EXPECT_EQ(JsonWrapper::ToJson(*read->monsterMaster()), JsonWrapper::ToJson(*source.monsterMaster()));
    read->ResetMasterInfo();
    EXPECT_EQ(read->monsterMaster(), (*m_monsters)[2]);
}

}  // namespace

// The device's record may be read before the monster masters arrive (a stored record at start):
// its monsters match no master then, and the masters' arrival matches them, so no monster drops
// out of a party.
TEST_F(PlayerMonsterInfoTest, ARecordReadBeforeTheMonsterMastersIsMatchedToThemWhenTheyArrive) {
    ClearMonsterMasters();
    auto record = std::make_shared<PlayerInfo>();
    record->monsterList.push_back(Owned(1, 3));
    record->monsterList.push_back(Owned(2, 1));
    PlayerDataManager::Instance()->SetPlayerInfo(record);
    EXPECT_EQ(record->monsterList[0]->monsterMaster(), nullptr);
    // Installing a list matches the record that PlayerDataManager holds, with no further call from
    // this test. m_monsters has to be taken again, as the expected pointers are those in the new
    // list.
    m_monsters = InstallMonsterMasters();
    EXPECT_EQ(record->monsterList[0]->monsterMaster(), (*m_monsters)[2]);
    EXPECT_EQ(record->monsterList[1]->monsterMaster(), (*m_monsters)[0]);
    PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
}
