#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"

// One rarity grade. Key: (rarity, subRarity).
struct MonsterRarityMasterInfo {
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int activeSkillSlotNum = 0;
    int passiveSkillSlotNum = 0;
    // Experience curve where no level-up row exists.
    float expParam_0 = 0.0f;
    float expParam_1 = 0.0f;
    float expParam_2 = 0.0f;
    // Buddy-experience curve where no cost-down row exists.
    float costParam_0 = 0.0f;
    float costParam_1 = 0.0f;
    float costParam_2 = 0.0f;
    int composeExp = 0;
    float composePriceParam = 0.0f;
    int sellPrice = 0;
    int sellRing = 0;
    // The incentive of each limit-over step.
    std::vector<eMonsterLimitOverIncentiveType> limitOverIncentiveTypeList;
    // GM pays gold, Ring pays rings, anything else nothing.
    eObjectType limitOverEvolutionBonusType = eObjectType::Item;
    int limitOverEvolutionBonusNum = 0;

    // Fills the record from an object with the incentive list spread over "limitOverIncentiveType_0"
    // to "_3". Every key is required: false, with the record unchanged, when one is missing or is
    // not of its kind.
    bool InitWithJsonData(const nlohmann::json& jsonData);

    FIELDS(rarity, subRarity, activeSkillSlotNum, passiveSkillSlotNum, expParam_0, expParam_1, expParam_2,
           costParam_0, costParam_1, costParam_2, composeExp, composePriceParam, sellPrice, sellRing,
           limitOverIncentiveTypeList, limitOverEvolutionBonusType, limitOverEvolutionBonusNum)
};

// Experience from `level` to `level` + 1. Key: (rarity, subRarity, level). Overrides the curve.
struct MonsterRarityLevelUpExpMasterInfo {
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int level = 0;
    int expForNextLevel = 0;

    FIELDS(rarity, subRarity, level, expForNextLevel)
};

// Buddy experience for the next cost-down. Key: (rarity, subRarity, costDownCount). Overrides the
// curve.
struct MonsterRarityCostDownBuddyExpMasterInfo {
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int costDownCount = 0;
    int buddyExpForNextCostDown = 0;

    FIELDS(rarity, subRarity, costDownCount, buddyExpForNextCostDown)
};
