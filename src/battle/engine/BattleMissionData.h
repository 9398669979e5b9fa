/*
 * Holds plain integer tallies for one battle, all starting at zero, with passive-skill activity
 * kept as a list of small records. Each struct repeats its members by name in a FIELDS list, so a
 * member that is renamed or removed has to be changed in both places.
 */
#pragma once

#include <vector>

#include "engine/data/Fields.h"

// Per-battle mission counters, sent to the game server inside the finish and progress requests.
struct BattleMissionData {
    struct PassiveSkillActionRecord {
        int skillCount = 0;
        int actionCount = 0;
        FIELDS(skillCount, actionCount)
    };

    int maxDamage = 0;
    int battleCount = 0;
    int noDamageBattleCount = 0;
    int itemUseCount = 0;
    int attackDodgeCount = 0;
    int attackCriticalCount = 0;
    int poisonDamageCount = 0;
    int bleedingDamageCount = 0;
    int counterAttackCount = 0;
    int barrierCount = 0;
    int barrierBreakCount = 0;
    std::vector<PassiveSkillActionRecord> passiveSkillActionRecordList;
    int skillBoostCount = 0;

    FIELDS(maxDamage, battleCount, noDamageBattleCount, itemUseCount, attackDodgeCount, attackCriticalCount,
           poisonDamageCount, bleedingDamageCount, counterAttackCount, barrierCount, barrierBreakCount,
           passiveSkillActionRecordList, skillBoostCount)
};
