#pragma once

#include <string>

#include "data/SkillEnums.h"
#include "engine/data/Fields.h"

// One passive skill. Key: passiveSkillID. `condition` is a value of the condition enumeration of
// the skill's situation (eBattleStartPassiveSkillCondition for BattleStart, and so on).
struct PassiveSkillMasterInfo {
    int passiveSkillID = 0;
    std::string name;
    std::string description;
    ePassiveSkillTargetType targetType = ePassiveSkillTargetType::Self;
    ePassiveSkillSituationType situationType = ePassiveSkillSituationType::BattleStart;
    int condition = 0;
    int conditionParam_0 = 0;
    int conditionParam_1 = 0;
    int conditionParam_2 = 0;
    int manureDropWeight = 0;

    FIELDS(passiveSkillID, name, description, targetType, situationType, condition, conditionParam_0,
           conditionParam_1, conditionParam_2, manureDropWeight)
};

// One effect of a passive skill. Key: passiveSkillEffectID; a skill's effects are all rows with its
// passiveSkillID. `effectType` is a value of the effect-type enumeration of the owner's situation.
struct PassiveSkillEffectMasterInfo {
    int passiveSkillEffectID = 0;
    int passiveSkillID = 0;
    int effectType = 0;
    int effectParam_0 = 0;
    int effectParam_1 = 0;
    int effectParam_2 = 0;
    // Growth per skill level above 1.
    int growthParam = 0;
    std::string growthValueTextFormat;

    FIELDS(passiveSkillEffectID, passiveSkillID, effectType, effectParam_0, effectParam_1, effectParam_2,
           growthParam, growthValueTextFormat)
};

// How one passive parameter grows. Rows are found by (situationType, effectType).
struct PassiveSkillGrowthMasterInfo {
    ePassiveSkillSituationType situationType = ePassiveSkillSituationType::BattleStart;
    int effectType = 0;
    // Index 0 to 2 of the effect's parameters.
    int effectParam = 0;
    ePassiveSkillGrowthCalcMethod calcMethod = ePassiveSkillGrowthCalcMethod::Addition;

    FIELDS(situationType, effectType, effectParam, calcMethod)
};
