/*
 * Works out numbers that depend on level: a monster's stats, the experience for its next level and
 * an experience rate from the level gap. CalcLevelStatus passes base values through a compound
 * curve, except AP, which grows in a straight line. The functions keep no state.
 */
#include "battle/engine/BattleDefine.h"

#include <cmath>

#include "battle/engine/BattleUtil.h"

// The three tables are read with one shared index, rarity * 3 + sub_rarity. A change in length
// must be made in all three and in the bound in CalcNextLevelExp.
const float BattleDefine::next_level_param1[18] = {5.1f, 5.3f, 5.5f, 6.1f, 6.3f, 6.5f, 7.1f,  7.3f,  7.5f,
                                                   8.1f, 8.3f, 8.5f, 9.1f, 9.3f, 9.5f, 10.1f, 10.3f, 10.5f};
const float BattleDefine::next_level_param2[18] = {-7.0f, -6.5f, -6.2f, -7.6f, -7.1f, -6.6f,
                                                   -7.6f, -7.1f, -6.6f, -7.6f, -7.1f, -6.6f,
                                                   -7.8f, -7.3f, -6.8f, -8.0f, -7.5f, -7.0f};
const float BattleDefine::next_level_param3[18] = {0,  0,   -4,  2,   0,   -4,  0,   -3,  -7,
                                                   -5, -14, -25, -20, -36, -54, -51, -70, -91};

// Multiplies by param0 for each level up to max_level and by param1 for each level beyond. With v0
// 100, param0 1.1, param1 1.02 and max_level 5, level 3 gives 121 and level 7 about 152.3 before
// rounding.
int BattleDefine::CalcLevelParam(int current_level, int v0, int max_level, float param0, float param1) {
    if (current_level < 2) return v0;
    float v;
    if (current_level <= max_level) {
        v = static_cast<float>(v0) * std::pow(param0, static_cast<float>(current_level - 1));
    } else {
        // Starts from the unrounded value at max_level, so the two curves meet there and rounding
        // happens once.
        float atMax = static_cast<float>(v0) * std::pow(param0, static_cast<float>(max_level - 1));
        v = atMax * std::pow(param1, static_cast<float>(current_level - max_level));
    }
    return BattleUtil::RoundToInt(v);
}

int BattleDefine::CalcLevelParamAP(int current_level, int v0, int max_level, float param0, float param1) {
    if (current_level < 2) return v0;
    // A growth parameter of 1.035 becomes 0.85 AP per level, so level 21 adds 17 if max_level is
    // at least 21.
    const float k0 = param0 * 0.85f / 1.035f;
    const float k1 = param1 * 0.85f / 1.035f;
    float increase;
    if (current_level <= max_level) {
        increase = static_cast<float>(current_level - 1) * k0;
    } else {
        float a = static_cast<float>(max_level - 1) * k0;
        float b = static_cast<float>(current_level - max_level) * k1;
        increase = a + b;
    }
    return v0 + BattleUtil::RoundToInt(increase);
}

BattleMonsterBodyStatus BattleDefine::CalcLevelStatus(int level, const MonsterMasterInfo& m) {
    BattleMonsterBodyStatus s;
    s.Init();
    auto calc = [&](int v0) { return CalcLevelParam(level, v0, m.maxLevel, m.growthParam0, m.growthParam1); };
    s.m_HPMax = calc(m.baseHP);
    s.m_APMax = CalcLevelParamAP(level, m.baseAP, m.maxLevel, m.growthParam0, m.growthParam1);
    s.m_Atk = calc(m.baseAtk);
    s.m_Def = calc(m.baseDef);
    s.m_Spd = calc(m.baseSpd);
    s.m_Wis = calc(m.baseWis);
    s.m_Gut = calc(m.baseGut);
    // Current HP and AP stay 0; only the maximums are worked out here.
    s.m_HP = 0;
    s.m_AP = 0;
    s.m_PersonalityID = 0;
    s.m_HeatPoint = 0;
    return s;
}

// For rarity 1, sub_rarity 0 and level 1, the index is 3 and L is 2: x = 2 * 6.1 - 7.6 = 4.6, its
// square is 21.16, plus 2 makes 23.16, and the cast cuts that to 23.
int BattleDefine::CalcNextLevelExp(int rarity, int sub_rarity, int current_level) {
    int i = rarity * 3 + sub_rarity;
    if (i < 0 || i >= 18) return 0;
    // L is the level being reached; a current level below 1 counts as 1.
    const int L = current_level < 1 ? 2 : current_level + 1;
    const float x = static_cast<float>(L) * next_level_param1[i] + next_level_param2[i];
    const float sq = x * x;
    return static_cast<int>(sq + next_level_param3[i]);
}

// Each level of difference is worth 6.66 percent: equal levels give 1.0 and enemies 5 levels
// higher give 1.333. At 15 levels lower the result is held at 0.01, so it never reaches zero;
// there is no upper limit.
float BattleDefine::CalcExpLevelRate(float player_level_ave, float enemy_level_ave) {
    float d = enemy_level_ave - player_level_ave;
    float r = d * 6.66f + 100.0f;
    if (r < 1.0f) return 0.01f;
    return r * 0.01f;
}
