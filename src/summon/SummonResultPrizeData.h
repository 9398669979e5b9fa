#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterMasterInfo.h"
#include "data/PassiveSkillMasterInfo.h"
#include "frame/ObjectInfo.h"
#include "summon/SummonTransactionRecords.h"

// What a summon or a box draw won, one record per prize. Box prizes carry how many of the prize
// have been drawn (winCount) out of the box's maxWinCount.
class SummonResultPrizeData {
public:
    virtual ~SummonResultPrizeData() = default;
    virtual eObjectType prizeType() const = 0;
    // The display order within one kind, highest first.
    virtual std::int64_t priority() const = 0;

    bool isBoxSummonPrize() const { return m_IsBoxSummonPrize; }
    int winCount() const { return m_WinCount; }
    int maxWinCount() const { return m_MaxWinCount; }

protected:
    SummonResultPrizeData(bool isBoxSummonPrize, int winCount, int maxWinCount)
        : m_IsBoxSummonPrize(isBoxSummonPrize), m_WinCount(winCount), m_MaxWinCount(maxWinCount) {}

private:
    bool m_IsBoxSummonPrize;
    int m_WinCount;
    int m_MaxWinCount;
};

class SummonResultMonsterData : public SummonResultPrizeData {
public:
    SummonResultMonsterData(MasterRef<MonsterMasterInfo> monsterMast,
                            MasterRef<PassiveSkillMasterInfo> additionalPassiveSkillMast,
                            bool isAdditionalPassiveSkillBigWin);
    SummonResultMonsterData(MasterRef<MonsterMasterInfo> monsterMast,
                            MasterRef<PassiveSkillMasterInfo> additionalPassiveSkillMast,
                            bool isAdditionalPassiveSkillBigWin, int winCount, int maxWinCount);

    eObjectType prizeType() const override { return eObjectType::Monster; }
    // rarity x 10000 + monsterID.
    std::int64_t priority() const override;

    const MasterRef<MonsterMasterInfo> monsterMast;
    const MasterRef<PassiveSkillMasterInfo> additionalPassiveSkillMast;
    const bool isAdditionalPassiveSkillBigWin;
};

class SummonResultItemData : public SummonResultPrizeData {
public:
    SummonResultItemData(MasterRef<ItemMasterInfo> itemMast, int itemNum);
    SummonResultItemData(MasterRef<ItemMasterInfo> itemMast, int itemNum, int winCount, int maxWinCount);

    eObjectType prizeType() const override { return eObjectType::Item; }
    // itemID x 10000 + itemNum, in 64 bits: item ids run past what 32 bits can hold times 10000.
    std::int64_t priority() const override;

    const MasterRef<ItemMasterInfo> itemMast;
    const int itemNum;
};

using SummonResultPrizeList = std::vector<std::shared_ptr<const SummonResultPrizeData>>;

// Monsters before items, then the higher priority first.
struct SummonResultPrizeDataComparer {
    static int Compare(const SummonResultPrizeData& x, const SummonResultPrizeData& y);
    bool operator()(const std::shared_ptr<const SummonResultPrizeData>& x,
                    const std::shared_ptr<const SummonResultPrizeData>& y) const {
        return Compare(*x, *y) < 0;
    }
};

// The prizes of a summon answer (monsters only) and of a box draw answer, sorted for display.
// A prize whose master is missing is left out.
SummonResultPrizeList MakeSummonResultPrizeList(const SummonResponse& response);
SummonResultPrizeList MakeBoxSummonResultPrizeList(const DrawBoxSummonResponse& response);
