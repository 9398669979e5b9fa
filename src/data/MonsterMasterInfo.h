#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"

// One monster kind of the Monster master set. Key: monsterID.
struct MonsterMasterInfo {
    int monsterID = 0;
    std::string name;
    std::string description;
    eMonsterCategory monsterCategory = eMonsterCategory::Wolf;
    int monsterSubCategory = 0;
    int modelID = 0;
    std::string modelName;
    eMonsterRarity rarity = eMonsterRarity::Normal;
    int subRarity = 0;
    int personalityID = 0;
    int movePower = 0;
    int moveCostID = 0;
    int maxLevel = 0;
    eElement element = eElement::Void;
    int cost = 0;
    int baseHP = 0;
    int baseAP = 0;
    int baseAtk = 0;
    int baseDef = 0;
    int baseSpd = 0;
    int baseWis = 0;
    int baseGut = 0;
    float growthParam0 = 0.0f;
    float growthParam1 = 0.0f;
    // Slots without a skill hold 0 or -1.
    std::vector<int> activeSkillIDList = {0, -1, -1, -1, -1, -1};
    std::optional<std::vector<bool>> activeSkillLockList;
    std::vector<int> passiveSkillIDList = {-1, -1, -1, -1, -1, -1};
    std::optional<std::vector<bool>> passiveSkillLockList;
    // Indexed by eMonsterTechniqueCategory.
    std::vector<bool> techniqueAptitudeIDList = std::vector<bool>(15, false);
    // Read by the incentive that the rarity gives each limit-over step.
    std::optional<std::vector<int>> limitOverIncentiveParamList;
    int limitOverIncentiveHP = 0;
    int limitOverIncentiveAP = 0;
    int limitOverIncentiveAtk = 0;
    int limitOverIncentiveDef = 0;
    int limitOverIncentiveSpd = 0;
    int limitOverIncentiveWis = 0;
    int limitOverIncentiveGut = 0;

    // Copies every field into `info`. Each list is copied into the target's own list from index 0:
    // a longer target keeps its tail, a shorter or missing one grows to this record's length, and a
    // list this record lacks leaves the target's untouched.
    void CopyTo(MonsterMasterInfo& info) const;

    // Fills the record from an object whose lists are spread over numbered keys ("activeSkillID_0"
    // ... "activeSkillID_5", "techniqueAptitudeID_0" ... "_14", and so on). Every key is required:
    // false, with the record unchanged, when one is missing or is not of its kind.
    bool InitWithJsonData(const nlohmann::json& jsonData);

    FIELDS(monsterID, name, description, monsterCategory, monsterSubCategory, modelID, modelName, rarity,
           subRarity, personalityID, movePower, moveCostID, maxLevel, element, cost, baseHP, baseAP, baseAtk,
           baseDef, baseSpd, baseWis, baseGut, growthParam0, growthParam1, activeSkillIDList,
           activeSkillLockList, passiveSkillIDList, passiveSkillLockList, techniqueAptitudeIDList,
           limitOverIncentiveParamList, limitOverIncentiveHP, limitOverIncentiveAP, limitOverIncentiveAtk,
           limitOverIncentiveDef, limitOverIncentiveSpd, limitOverIncentiveWis, limitOverIncentiveGut)
};
