/*
 * Looks up movement cost and movement damage by terrain index. Two tables of member pointers turn
 * the numbered fields into something that can be indexed, and each getter checks the index before
 * it touches its table. Fields are numbered from 1 but indexes from 0, so index 4 reads moveCost05
 * or moveDamage05.
 */
#include "data/MonsterMoveMasterInfo.h"

namespace {

// Serves as both the table size and the bound in the getters. Raising it without adding entries
// would leave null member pointers that pass the check.
constexpr std::uint32_t TerrainNum = 18;

constexpr int MonsterMoveCostMasterInfo::*CostFields[TerrainNum] = {
    &MonsterMoveCostMasterInfo::moveCost01, &MonsterMoveCostMasterInfo::moveCost02,
    &MonsterMoveCostMasterInfo::moveCost03, &MonsterMoveCostMasterInfo::moveCost04,
    &MonsterMoveCostMasterInfo::moveCost05, &MonsterMoveCostMasterInfo::moveCost06,
    &MonsterMoveCostMasterInfo::moveCost07, &MonsterMoveCostMasterInfo::moveCost08,
    &MonsterMoveCostMasterInfo::moveCost09, &MonsterMoveCostMasterInfo::moveCost10,
    &MonsterMoveCostMasterInfo::moveCost11, &MonsterMoveCostMasterInfo::moveCost12,
    &MonsterMoveCostMasterInfo::moveCost13, &MonsterMoveCostMasterInfo::moveCost14,
    &MonsterMoveCostMasterInfo::moveCost15, &MonsterMoveCostMasterInfo::moveCost16,
    &MonsterMoveCostMasterInfo::moveCost17, &MonsterMoveCostMasterInfo::moveCost18,
};

constexpr int MonsterMoveDamageMasterInfo::*DamageFields[TerrainNum] = {
    &MonsterMoveDamageMasterInfo::moveDamage01, &MonsterMoveDamageMasterInfo::moveDamage02,
    &MonsterMoveDamageMasterInfo::moveDamage03, &MonsterMoveDamageMasterInfo::moveDamage04,
    &MonsterMoveDamageMasterInfo::moveDamage05, &MonsterMoveDamageMasterInfo::moveDamage06,
    &MonsterMoveDamageMasterInfo::moveDamage07, &MonsterMoveDamageMasterInfo::moveDamage08,
    &MonsterMoveDamageMasterInfo::moveDamage09, &MonsterMoveDamageMasterInfo::moveDamage10,
    &MonsterMoveDamageMasterInfo::moveDamage11, &MonsterMoveDamageMasterInfo::moveDamage12,
    &MonsterMoveDamageMasterInfo::moveDamage13, &MonsterMoveDamageMasterInfo::moveDamage14,
    &MonsterMoveDamageMasterInfo::moveDamage15, &MonsterMoveDamageMasterInfo::moveDamage16,
    &MonsterMoveDamageMasterInfo::moveDamage17, &MonsterMoveDamageMasterInfo::moveDamage18,
};

}  // namespace

int MonsterMoveCostMasterInfo::GetMoveCost(std::uint32_t gid) const {
    // The index is unsigned, so a caller's -1 arrives as a huge value and gets COST_MAX too.
    if (gid >= TerrainNum) return COST_MAX;
    return this->*CostFields[gid];
}

float MonsterMoveDamageMasterInfo::GetMoveDamageRate(std::uint32_t gid) const {
    if (gid >= TerrainNum) return 0.0f;
    // Percent becomes a factor without clamping, so 150 gives about 1.5.
    return static_cast<float>(this->*DamageFields[gid]) * 0.01f;
}
