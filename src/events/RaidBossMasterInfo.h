#pragma once

#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"

// One raid boss of an event. Points, rates and reward groups are the server's; they are carried.
struct RaidBossMasterInfo {
    int raidBossID = 0;
    int eventID = 0;
    // The quest the boss is met in.
    int questID = 0;
    int raidBossMonsterID = 0;
    // Minutes from the encounter to the escape.
    int timeLimitMinute = 0;
    int winPoint = 0;
    float winPointGrowthRate = 0.0f;
    float encounterRate = 0.0f;
    int encounterRewardGroupID = 0;
    int encounterWinRewardGroupID = 0;
    int rescueWinRewardGroupID = 0;

    FIELDS(raidBossID, eventID, questID, raidBossMonsterID, timeLimitMinute, winPoint, winPointGrowthRate,
           encounterRate, encounterRewardGroupID, encounterWinRewardGroupID, rescueWinRewardGroupID)
};

// A reward row of the finder's encounter, for a window of levels and level loops.
struct RaidBossEncounterRewardMasterInfo {
    int raidBossEncounterRewardID = 0;
    int rewardGroupID = 0;
    int minLevelLoopCount = 0;
    int maxLevelLoopCount = 0;
    int minLevel = 0;
    int maxLevel = 0;
    float dropRate = 0.0f;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;

    FIELDS(raidBossEncounterRewardID, rewardGroupID, minLevelLoopCount, maxLevelLoopCount, minLevel, maxLevel,
           dropRate, rewardType, rewardID, rewardNum)
};

// A reward row of a win, laid out as the encounter rewards.
struct RaidBossWinRewardMasterInfo {
    int raidBossWinRewardID = 0;
    int rewardGroupID = 0;
    int minLevelLoopCount = 0;
    int maxLevelLoopCount = 0;
    int minLevel = 0;
    int maxLevel = 0;
    float dropRate = 0.0f;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;

    FIELDS(raidBossWinRewardID, rewardGroupID, minLevelLoopCount, maxLevelLoopCount, minLevel, maxLevel,
           dropRate, rewardType, rewardID, rewardNum)
};

// The bonus of a player monster against a boss of an event; raidBossMonsterID 0 is every boss.
struct RaidBossBattleBonusMasterInfo {
    int eventID = 0;
    int raidBossMonsterID = 0;
    int monsterID = 0;
    float damageRate = 0.0f;
    float playerWinPointRate = 0.0f;
    float friendWinPointRate = 0.0f;

    FIELDS(eventID, raidBossMonsterID, monsterID, damageRate, playerWinPointRate, friendWinPointRate)
};

// The boss monster. Each min/max pair is its status at growth rate 0 and at growth rate 1.
struct RaidBossMonsterMasterInfo {
    int raidBossMonsterID = 0;
    std::string name;
    eMonsterCategory monsterCategory = eMonsterCategory::Wolf;
    int monsterSubCategory = 0;
    int modelID = 0;
    std::string modelName;
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int personalityID = 0;
    eElement element = eElement::Void;
    int minLevel = 0;
    int maxLevel = 0;
    float levelGrowthParam = 0.0f;
    // Whether levels past maxLevel wrap round to minLevel.
    bool isLevelLoop = false;
    int minHP = 0;
    int maxHP = 0;
    int minAP = 0;
    int maxAP = 0;
    int minAtk = 0;
    int maxAtk = 0;
    int minDef = 0;
    int maxDef = 0;
    int minSpd = 0;
    int maxSpd = 0;
    int minWis = 0;
    int maxWis = 0;
    int minGut = 0;
    int maxGut = 0;
    std::vector<int> activeSkillIDList = std::vector<int>(6);
    std::vector<int> activeSkillLevelList = std::vector<int>(6);
    std::vector<int> passiveSkillIDList = std::vector<int>(6);
    std::vector<int> passiveSkillLevelList = std::vector<int>(6);

    FIELDS(raidBossMonsterID, name, monsterCategory, monsterSubCategory, modelID, modelName, rarity,
           subRarity, personalityID, element, minLevel, maxLevel, levelGrowthParam, isLevelLoop, minHP, maxHP,
           minAP, maxAP, minAtk, maxAtk, minDef, maxDef, minSpd, maxSpd, minWis, maxWis, minGut, maxGut,
           activeSkillIDList, activeSkillLevelList, passiveSkillIDList, passiveSkillLevelList)
};

// One point of a boss monster's growth curve: 0 at the minimum status, 1 at the maximum.
struct RaidBossMonsterGrowthMasterInfo {
    int raidBossMonsterID = 0;
    int level = 0;
    float growthRate = 0.0f;

    FIELDS(raidBossMonsterID, level, growthRate)
};
