/*
 * Checks how summon results are ordered and what counts they carry, on masters built in memory.
 * The sorting test runs each case through SummonResultPrizeDataComparer and turns the prizes into
 * short strings, so that the expected order can be read as a list. The second test covers the
 * difference between prizes built with box counts and those built without.
 */
#include "summon/SummonResultPrizeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Sets just the id and the rarity, which are what the expected monster orders below differ in.
MasterRef<MonsterMasterInfo> Monster(int id, eMonsterRarity rarity) {
    auto m = std::make_shared<MonsterMasterInfo>();
    m->monsterID = id;
    m->rarity = rarity;
    return m;
}

MasterRef<ItemMasterInfo> Item(int id) {
    auto i = std::make_shared<ItemMasterInfo>();
    i->itemID = id;
    return i;
}

// Gives "m7" for monster 7 and "i5x10" for ten of item 5. The prize must be one of these two
// kinds, because what is not a monster is read as an item.
std::string Describe(const SummonResultPrizeData& p) {
    if (auto* m = dynamic_cast<const SummonResultMonsterData*>(&p))
        return "m" + std::to_string(m->monsterMast->monsterID);
    auto* i = dynamic_cast<const SummonResultItemData*>(&p);
    return "i" + std::to_string(i->itemMast->itemID) + "x" + std::to_string(i->itemNum);
}

TEST(SummonResultTest, MonstersComeFirstThenTheHigherPriority) {
    const struct {
        const char* name;
        SummonResultPrizeList prizes;
        std::vector<std::string> order;
    } cases[] = {
        {"mixed",
         {std::make_shared<SummonResultItemData>(Item(5), 3),
          std::make_shared<SummonResultMonsterData>(Monster(100, eMonsterRarity::SRare), nullptr, false),
          std::make_shared<SummonResultMonsterData>(Monster(7, eMonsterRarity::Legendary), nullptr, false),
          std::make_shared<SummonResultItemData>(Item(5), 10)},
         {"m7", "m100", "i5x10", "i5x3"}},
        // Item ids of the masters times 10000 leave 32 bits.
        {"large item ids",
         {std::make_shared<SummonResultItemData>(Item(500001), 1, 1, 2),
          std::make_shared<SummonResultItemData>(Item(9900002), 1, 1, 1),
          std::make_shared<SummonResultItemData>(Item(100001), 3, 1, 5)},
         {"i9900002x1", "i500001x1", "i100001x3"}},
        {"same rarity by id",
         {std::make_shared<SummonResultMonsterData>(Monster(3, eMonsterRarity::Rare), nullptr, false),
          std::make_shared<SummonResultMonsterData>(Monster(12, eMonsterRarity::Rare), nullptr, false),
          std::make_shared<SummonResultMonsterData>(Monster(1, eMonsterRarity::Normal), nullptr, false)},
         {"m12", "m3", "m1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sorted as a copy, since the cases are const.
        SummonResultPrizeList sorted = c.prizes;
        std::stable_sort(sorted.begin(), sorted.end(), SummonResultPrizeDataComparer{});
        std::vector<std::string> order;
        for (const auto& p : sorted) order.push_back(Describe(*p));
        EXPECT_EQ(order, c.order);
    }
    // The two differ in the last flag alone, so a result of 0 shows that the flag has no say in
    // the order.
    SummonResultMonsterData a(Monster(1, eMonsterRarity::Rare), nullptr, false);
    SummonResultMonsterData b(Monster(1, eMonsterRarity::Rare), nullptr, true);
    EXPECT_EQ(SummonResultPrizeDataComparer::Compare(a, b), 0);
}

TEST(SummonResultTest, BoxPrizesCarryTheirCountsAndSummonPrizesNone) {
    // Built without the two trailing counts, which is what makes it a plain summon prize.
    SummonResultMonsterData summoned(Monster(2, eMonsterRarity::SRare), nullptr, false);
    EXPECT_FALSE(summoned.isBoxSummonPrize());
    EXPECT_EQ(summoned.winCount(), 0);
    EXPECT_EQ(summoned.maxWinCount(), 0);
    SummonResultItemData drawn(Item(100001), 3, 1, 3);
    EXPECT_TRUE(drawn.isBoxSummonPrize());
    EXPECT_EQ(drawn.maxWinCount() - drawn.winCount(), 2);  // "2 left"
    EXPECT_EQ(drawn.prizeType(), eObjectType::Item);
    // The priority is the item id times 10000 plus the amount, here 1000010003. The amount thus
    // decides between stacks of one item: ten of item 5 give 50010 and come before three with
    // 50003.
    EXPECT_EQ(drawn.priority(), 100001LL * 10000 + 3);
}

}  // namespace
