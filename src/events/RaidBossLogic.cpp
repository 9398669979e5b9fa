#include "events/RaidBossLogic.h"

#include <algorithm>
#include <vector>

#include "data/CommonLogic.h"
#include "events/RaidBossDataManager.h"

MasterRef<RaidBossMasterInfo> RaidBossLogic::GetRaidBossMasterInfo(int raidBossID) {
    return master::FindFirst(RaidBossDataManager::Instance()->GetRaidBossMasterInfoList(),
                             [&](const RaidBossMasterInfo& r) { return r.raidBossID == raidBossID; });
}

MasterRef<RaidBossMonsterMasterInfo> RaidBossLogic::GetRaidBossMonsterMasterInfo(int raidBossMonsterID) {
    return master::FindFirst(
        RaidBossDataManager::Instance()->GetRaidBossMonsterMasterInfoList(),
        [&](const RaidBossMonsterMasterInfo& r) { return r.raidBossMonsterID == raidBossMonsterID; });
}

float RaidBossLogic::CalcRaidBossMonsterGrowthRate(int raidBossMonsterID, int level) {
    auto rows = master::FindAll(
        RaidBossDataManager::Instance()->GetRaidBossMonsterGrowthMasterInfoList(),
        [&](const RaidBossMonsterGrowthMasterInfo& r) { return r.raidBossMonsterID == raidBossMonsterID; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    MasterRef<RaidBossMonsterGrowthMasterInfo> lower, upper;
    for (const auto& r : rows)
        if (r->level <= level) lower = r;
    for (const auto& r : rows)
        if (r->level >= level) {
            upper = r;
            break;
        }
    // Records that do not bracket the level are a fault of the data; the nearest one serves.
    if (!lower && !upper) return 0.0f;
    if (!lower) return upper->growthRate;
    if (!upper || lower->level == upper->level) return lower->growthRate;
    return lower->growthRate + static_cast<float>(level - lower->level) *
                                   (upper->growthRate - lower->growthRate) /
                                   static_cast<float>(upper->level - lower->level);
}

int RaidBossLogic::CalcRaidBossMonsterStatus(int minStatus, int maxStatus, float growthRate) {
    return CommonLogic::RoundToInt(static_cast<float>(minStatus) +
                                   static_cast<float>(maxStatus - minStatus) * growthRate);
}
