// Raid boss growth rates read off the growth table.
#include "events/RaidBossLogic.h"

#include <gtest/gtest.h>

#include "events/RaidBossDataManager.h"
#include "support/MakeList.h"

namespace {

TEST(RaidBossLogicTest, GrowthRateInterpolatesInsideTheTableAndClampsOutside) {
    // Out of level order, with another boss's row between: only the boss's own rows count.
    RaidBossDataManager::Instance()->SetRaidBossMonsterGrowthMasterInfoList(
        MakeList<RaidBossMonsterGrowthMasterInfo>(
            {{5, 50, 1.0f}, {9, 20, 0.9f}, {5, 10, 0.2f}, {5, 30, 0.6f}}));
    struct Case {
        int level;
        float rate;
    } cases[] = {{1, 0.2f}, {10, 0.2f}, {20, 0.4f}, {30, 0.6f}, {40, 0.8f}, {50, 1.0f}, {99, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(5, c.level), c.rate) << c.level;
    EXPECT_EQ(RaidBossLogic::CalcRaidBossMonsterGrowthRate(6, 10), 0.0f);  // no rows at all
    RaidBossDataManager::Instance()->SetRaidBossMonsterGrowthMasterInfoList(nullptr);
}

}  // namespace
