/*
 * Turns the replies of a summon and of a box draw into lists of prize records ready for display.
 * Each reply entry is looked up in the master data, wrapped in a monster or item record and
 * appended, and the finished list is sorted once at the end.
 */
#include "summon/SummonResultPrizeData.h"

#include <algorithm>

#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"

// A plain summon prize gets zero for both counts, so they carry meaning only when
// isBoxSummonPrize() is true.
SummonResultMonsterData::SummonResultMonsterData(MasterRef<MonsterMasterInfo> monster,
                                                 MasterRef<PassiveSkillMasterInfo> passive, bool bigWin)
    : SummonResultPrizeData(false, 0, 0),
      monsterMast(std::move(monster)),
      additionalPassiveSkillMast(std::move(passive)),
      isAdditionalPassiveSkillBigWin(bigWin) {}

SummonResultMonsterData::SummonResultMonsterData(MasterRef<MonsterMasterInfo> monster,
                                                 MasterRef<PassiveSkillMasterInfo> passive, bool bigWin,
                                                 int winCount, int maxWinCount)
    : SummonResultPrizeData(true, winCount, maxWinCount),
      monsterMast(std::move(monster)),
      additionalPassiveSkillMast(std::move(passive)),
      isAdditionalPassiveSkillBigWin(bigWin) {}

std::int64_t SummonResultMonsterData::priority() const {
    // Rarity 5 with id 1234 gives 51234. Rarity outranks the id only while ids stay below 10000:
    // rarity 4 with id 10500 gives 50500, above rarity 5 with id 200 at 50200. A missing master
    // gives 0.
    return monsterMast ? static_cast<std::int64_t>(monsterMast->rarity) * 10000 + monsterMast->monsterID : 0;
}

SummonResultItemData::SummonResultItemData(MasterRef<ItemMasterInfo> item, int num)
    : SummonResultPrizeData(false, 0, 0), itemMast(std::move(item)), itemNum(num) {}

SummonResultItemData::SummonResultItemData(MasterRef<ItemMasterInfo> item, int num, int winCount,
                                           int maxWinCount)
    : SummonResultPrizeData(true, winCount, maxWinCount), itemMast(std::move(item)), itemNum(num) {}

std::int64_t SummonResultItemData::priority() const {
    // The cast comes before the multiplication, so the product is already 64-bit: id 300000 gives
    // 3000000000, past the 32-bit limit of 2147483647. For the same item the larger count ranks
    // higher.
    return itemMast ? static_cast<std::int64_t>(itemMast->itemID) * 10000 + itemNum : 0;
}

int SummonResultPrizeDataComparer::Compare(const SummonResultPrizeData& x, const SummonResultPrizeData& y) {
    // Kinds are settled first, because monster and item priorities are on different scales and
    // must not be compared with each other.
    if (x.prizeType() != y.prizeType()) return x.prizeType() == eObjectType::Monster ? -1 : 1;
    // Compared, not subtracted, so no difference can overflow.
    const std::int64_t px = x.priority(), py = y.priority();
    // The larger priority comes first: 51234 against 40100 gives -1, so x leads. Equal values give
    // 0, which the comparer turns into false both ways, as the sort requires.
    return px == py ? 0 : (py > px ? 1 : -1);
}

namespace {

void Sort(SummonResultPrizeList& list) {
    // Prizes that compare equal keep their order from the reply. The comparer dereferences both
    // pointers, so the list must not hold a null.
    std::stable_sort(list.begin(), list.end(), SummonResultPrizeDataComparer{});
}

}  // namespace

SummonResultPrizeList MakeSummonResultPrizeList(const SummonResponse& response) {
    SummonResultPrizeList list;
    if (response.winPrizeInfoList)
        for (const auto& prize : *response.winPrizeInfoList) {
            auto monster = MonsterLogic::GetMonsterMasterInfo(prize.monsterID);
            // Only the monster lookup decides whether the prize is listed; the skill lookup's
            // result is stored unchecked.
            if (!monster) continue;
            list.push_back(std::make_shared<SummonResultMonsterData>(
                monster, MonsterLogic::GetPassiveSkillMasterInfo(prize.additionalPassiveSkillID),
                prize.isAdditionalPassiveSkillBigWin));
        }
    Sort(list);
    return list;
}

SummonResultPrizeList MakeBoxSummonResultPrizeList(const DrawBoxSummonResponse& response) {
    SummonResultPrizeList list;
    if (response.winPrizeInfoList)
        for (const auto& prize : *response.winPrizeInfoList) {
            // The type decides how prizeID is read. Whatever is not Monster is looked up as an
            // item and dropped if no item has that id.
            if (prize.prizeType == static_cast<int>(eObjectType::Monster)) {
                auto monster = MonsterLogic::GetMonsterMasterInfo(prize.prizeID);
                if (monster)
                    list.push_back(std::make_shared<SummonResultMonsterData>(
                        monster, nullptr, false, prize.winCount, prize.maxWinCount));
            } else if (auto item = ItemLogic::GetItemMasterInfo(prize.prizeID)) {
                list.push_back(std::make_shared<SummonResultItemData>(item, prize.prizeNum, prize.winCount,
                                                                      prize.maxWinCount));
            }
        }
    Sort(list);
    return list;
}
