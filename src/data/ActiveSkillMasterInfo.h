#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/MonsterEnums.h"
#include "data/SkillEnums.h"
#include "data/eBattleEffect.h"
#include "engine/data/Fields.h"

// One active skill. Key: activeSkillID.
struct ActiveSkillMasterInfo {
    int activeSkillID = 0;
    std::string name;
    std::string description;
    // Played at the user when the skill is performed.
    eBattleEffect skillVFX_1 = eBattleEffect::None;
    eBattleEffect skillVFX_2 = eBattleEffect::None;
    eActiveSkillMotionType motion = eActiveSkillMotionType::Common;
    int apCost = 0;
    eElement element = eElement::Void;
    eActiveSkillActionType actionType = eActiveSkillActionType::Attack;
    // A monster learns the skill only with an aptitude for this technique.
    eMonsterTechniqueCategory techniqueType = eMonsterTechniqueCategory::Fang;
    // Speed of the action in percent.
    int spdRate = 100;
    eActiveSkillRangeType rangeType = eActiveSkillRangeType::Short;
    bool transfix = false;
    int attackCount = 0;
    eActiveSkillGrowthType growthType = eActiveSkillGrowthType::AttackPower;
    // Bonus per skill level above 1; 0 for a skill that does not grow.
    int growthParam = 0;
    std::string growthValueTextFormat;
    int manureDropWeight = 0;

    FIELDS(activeSkillID, name, description, skillVFX_1, skillVFX_2, motion, apCost, element, actionType,
           techniqueType, spdRate, rangeType, transfix, attackCount, growthType, growthParam,
           growthValueTextFormat, manureDropWeight)
};

// One effect of an active skill. Key: activeSkillEffectID; a skill's effects are all rows with its
// activeSkillID, in list order.
struct ActiveSkillEffectMasterInfo {
    int activeSkillEffectID = 0;
    int activeSkillID = 0;
    // Played at the target.
    eBattleEffect hitVFX_1 = eBattleEffect::None;
    eBattleEffect hitVFX_2 = eBattleEffect::None;
    eActiveSkillEffectType effectType = eActiveSkillEffectType::Damage;
    eActiveSkillTarget targetType = eActiveSkillTarget::Enemy;
    // Laid out by the eActiveSkillEffectParam_* enumeration of effectType.
    std::vector<int> effectParamList = std::vector<int>(12, 0);

    // Fills the record from an object with the parameters spread over "effectParam_0" to "_11";
    // the hit effects are left as they are. Every key read is required: false, with the record
    // unchanged, when one is missing or is not an integer.
    bool InitWithJsonData(const nlohmann::json& jsonData);

    FIELDS(activeSkillEffectID, activeSkillID, hitVFX_1, hitVFX_2, effectType, targetType, effectParamList)
};

// How one effect parameter grows with the skill level. Rows are found by growthType. A SpeedRate
// row grows the skill's spdRate instead of the parameter.
struct ActiveSkillGrowthMasterInfo {
    eActiveSkillGrowthType growthType = eActiveSkillGrowthType::AttackPower;
    eActiveSkillEffectType effectType = eActiveSkillEffectType::Damage;
    // Index into effectParamList of the effects of effectType.
    int effectParam = 0;
    eActiveSkillGrowthCalcMethod calcMethod = eActiveSkillGrowthCalcMethod::Addition;

    FIELDS(growthType, effectType, effectParam, calcMethod)
};
