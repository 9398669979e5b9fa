#pragma once

#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/eBattleEffect.h"
#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"
#include "quest/runtime/QuestEnums.h"

enum class eEnemyType : int {
    Player = -1,
    Normal = 0,
    Boss = 1,
    RaidBoss = 2,
};

enum class eBattleEffectPositionType : int {
    Center = 0,
    Ground = 1,
    MoveTo = 2,
    Breath = 3,
};

// One enemy. Skill slots hold -1 when empty (the first active slot 0).
struct EnemyMasterInfo {
    int enemyID = 0;
    std::string name;
    std::string description;
    eMonsterCategory monsterCategory = eMonsterCategory::Wolf;
    int monsterSubCategory = 0;
    int modelID = 0;
    std::string modelName;
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int personalityID = 0;
    eEnemyType enemyType = eEnemyType::Normal;
    int level = 0;
    eElement element = eElement::Void;
    int baseHP = 0;
    int baseAP = 0;
    int baseAtk = 0;
    int baseDef = 0;
    int baseSpd = 0;
    int baseWis = 0;
    int baseGut = 0;
    std::vector<int> activeSkillIDList = {0, -1, -1, -1, -1, -1};
    std::vector<int> activeSkillLevelList = {1, 1, 1, 1, 1, 1};
    std::vector<int> passiveSkillIDList = {-1, -1, -1, -1, -1, -1};
    std::vector<int> passiveSkillLevelList = {1, 1, 1, 1, 1, 1};
    std::vector<int> kitIDList = {-1, -1, -1};
    int exp = 0;
    int gold = 0;

    FIELDS(enemyID, name, description, monsterCategory, monsterSubCategory, modelID, modelName, rarity,
           subRarity, personalityID, enemyType, level, element, baseHP, baseAP, baseAtk, baseDef, baseSpd,
           baseWis, baseGut, activeSkillIDList, activeSkillLevelList, passiveSkillIDList,
           passiveSkillLevelList, kitIDList, exp, gold)
};

// An enemy party: enemy ids in slot order.
struct EnemyPartyMasterInfo {
    int enemyPartyID = 0;
    std::vector<int> enemyIDList = std::vector<int>(5);

    FIELDS(enemyPartyID, enemyIDList)
};

// A reward group a party may drop, with its share of the draw.
struct EnemyPartyRewardGroupMasterInfo {
    int enemyPartyRewardGroupID = 0;
    int enemyPartyID = 0;
    int rewardGroupID = 0;
    float dropRate = 0.0f;

    FIELDS(enemyPartyRewardGroupID, enemyPartyID, rewardGroupID, dropRate)
};

// One reward of a reward group.
struct EnemyPartyRewardMasterInfo {
    int enemyPartyRewardID = 0;
    int rewardGroupID = 0;
    eQuestRandomRewardCategory category = eQuestRandomRewardCategory::TreasureBox;
    int subCategory = 0;
    eObjectType rewardType = eObjectType::Item;
    int rewardID = 0;
    int rewardNum = 0;
    float dropRate = 0.0f;

    FIELDS(enemyPartyRewardID, rewardGroupID, category, subCategory, rewardType, rewardID, rewardNum,
           dropRate)
};

// How a battle effect is placed, and the sound effect played with it.
struct BattleEffectMasterInfo {
    eBattleEffect battleEffect = eBattleEffect::None;
    eBattleEffectPositionType positionType = eBattleEffectPositionType::Center;
    float speed = 0.0f;
    int soundID = 0;

    FIELDS(battleEffect, positionType, speed, soundID)
};

// An element of the battle master data.
struct ElementMasterInfo {
    eElement elementID = eElement::Void;

    FIELDS(elementID)
};
