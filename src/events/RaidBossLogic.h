#pragma once

#include "data/MasterList.h"
#include "events/RaidBossMasterInfo.h"

// Raid boss rules the battle's unit factory reads.
class RaidBossLogic {
public:
    // None when there is no such boss.
    static MasterRef<RaidBossMasterInfo> GetRaidBossMasterInfo(int raidBossID);
    // None when there is no such boss monster.
    static MasterRef<RaidBossMonsterMasterInfo> GetRaidBossMonsterMasterInfo(int raidBossMonsterID);
    // The rate of the growth record at the level, else the straight line between the records
    // around it; 0 when the records do not bracket the level.
    static float CalcRaidBossMonsterGrowthRate(int raidBossMonsterID, int level);
    // min + (max - min) x rate, nearest integer with halves away from zero.
    static int CalcRaidBossMonsterStatus(int minStatus, int maxStatus, float growthRate);
};
