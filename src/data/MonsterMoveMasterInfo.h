#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

// Movement cost per terrain on quest maps. Key: moveCostID.
struct MonsterMoveCostMasterInfo {
    static constexpr int COST_MAX = 65535;

    int moveCostID = 0;
    int moveCost01 = 0;
    int moveCost02 = 0;
    int moveCost03 = 0;
    int moveCost04 = 0;
    int moveCost05 = 0;
    int moveCost06 = 0;
    int moveCost07 = 0;
    int moveCost08 = 0;
    int moveCost09 = 0;
    int moveCost10 = 0;
    int moveCost11 = 0;
    int moveCost12 = 0;
    int moveCost13 = 0;
    int moveCost14 = 0;
    int moveCost15 = 0;
    int moveCost16 = 0;
    int moveCost17 = 0;
    int moveCost18 = 0;

    // The cost of terrain index `gid` (0 is moveCost01, 17 is moveCost18); COST_MAX past the table.
    int GetMoveCost(std::uint32_t gid) const;

    FIELDS(moveCostID, moveCost01, moveCost02, moveCost03, moveCost04, moveCost05, moveCost06, moveCost07,
           moveCost08, moveCost09, moveCost10, moveCost11, moveCost12, moveCost13, moveCost14, moveCost15,
           moveCost16, moveCost17, moveCost18)
};

// Damage in percent taken on a terrain while the party moves. Key: moveCostID, the same id as the
// cost table.
struct MonsterMoveDamageMasterInfo {
    static constexpr int COST_MAX = 65535;

    int moveCostID = 0;
    int moveDamage01 = 0;
    int moveDamage02 = 0;
    int moveDamage03 = 0;
    int moveDamage04 = 0;
    int moveDamage05 = 0;
    int moveDamage06 = 0;
    int moveDamage07 = 0;
    int moveDamage08 = 0;
    int moveDamage09 = 0;
    int moveDamage10 = 0;
    int moveDamage11 = 0;
    int moveDamage12 = 0;
    int moveDamage13 = 0;
    int moveDamage14 = 0;
    int moveDamage15 = 0;
    int moveDamage16 = 0;
    int moveDamage17 = 0;
    int moveDamage18 = 0;

    // The damage of terrain index `gid` as a rate (25 gives 0.25); 0 past the table.
    float GetMoveDamageRate(std::uint32_t gid) const;

    FIELDS(moveCostID, moveDamage01, moveDamage02, moveDamage03, moveDamage04, moveDamage05, moveDamage06,
           moveDamage07, moveDamage08, moveDamage09, moveDamage10, moveDamage11, moveDamage12, moveDamage13,
           moveDamage14, moveDamage15, moveDamage16, moveDamage17, moveDamage18)
};
