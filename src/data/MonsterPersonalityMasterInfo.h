/*
 * Holds the battle choice settings of a personality as plain data with defaults and no logic of
 * its own. The rates weigh the kinds of action, the select fields name the rules for picking a
 * skill and a target, and a condition with its parameter governs the change to a temporary
 * personality. FIELDS repeats the members in declaration order.
 */
#pragma once

#include <string>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"

// One personality: how a monster chooses in battle. Key: personalityID.
struct MonsterPersonalityMasterInfo {
    int personalityID = 0;
    std::string name;
    std::string description;
    // Weights of an attack, heal or support action.
    int attackActionRate = 0;
    int healActionRate = 0;
    int supportActionRate = 0;
    eMonsterSkillSelectAI skillSelectAI = eMonsterSkillSelectAI::Unconditional;
    eMonsterAttackTargetSelectAI attackTargetSelectAI = eMonsterAttackTargetSelectAI::LowestHP;
    eMonsterHealTargetSelectAI healTargetSelectAI = eMonsterHealTargetSelectAI::MemberHPLessThan25;
    // Support has a separate target rule for each side, both of the same enum type, while attack
    // and heal have one rule each.
    eMonsterSupportTargetSelectAI enemySupportTargetSelectAI = eMonsterSupportTargetSelectAI::HighestAtk;
    eMonsterSupportTargetSelectAI playerSupportTargetSelectAI = eMonsterSupportTargetSelectAI::HighestAtk;
    // Taken while the change condition holds.
    int temporaryPersonalityID = 0;
    eMonsterPersonalityChangeCondition changePersonalityCondition =
        eMonsterPersonalityChangeCondition::HPLessThanParam;
    int changePersonalityParam = 0;
    int priorityBalloonID = 0;

    FIELDS(personalityID, name, description, attackActionRate, healActionRate, supportActionRate,
           skillSelectAI, attackTargetSelectAI, healTargetSelectAI, enemySupportTargetSelectAI,
           playerSupportTargetSelectAI, temporaryPersonalityID, changePersonalityCondition,
           changePersonalityParam, priorityBalloonID)
};
