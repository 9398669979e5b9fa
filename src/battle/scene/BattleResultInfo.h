#pragma once

#include <vector>

#include "battle/engine/BattleMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterMasterInfo.h"
#include "data/MonsterRarityMasterInfo.h"

// One row of the battle result: a party monster before and after the battle.
struct BattleMonsterResultInfo {
    MasterRef<MonsterMasterInfo> monsterMast;
    MasterRef<MonsterRarityMasterInfo> rarityMast;
    int maxLevel = 1;
    int beforeLevel = 1;
    int beforeExp = 0;
    int beforeMaxHP = 0;
    int beforeMaxAP = 0;
    int beforeAtk = 0;
    int beforeDef = 0;
    int beforeSpd = 0;
    int beforeWis = 0;
    int beforeGut = 0;
    int afterLevel = 1;
    int afterExp = 0;
    int afterMaxHP = 0;
    int afterMaxAP = 0;
    int afterAtk = 0;
    int afterDef = 0;
    int afterSpd = 0;
    int afterWis = 0;
    int afterGut = 0;
};

// What the host hands the result screen after a won quest battle.
struct BattleResultInfo {
    std::vector<MasterRef<EnemyPartyRewardMasterInfo>> rewardInfoList;
    std::vector<BattleMonsterResultInfo> monsterResultList;
    int skillBoostExpBonus = 0;
};
