#pragma once

#include "battle/engine/BattleMonsterBodyStatus.h"
#include "data/MonsterMasterInfo.h"

// Fixed values and level formulas of the battle.
class BattleDefine {
public:
    static constexpr int SKILL_MAX = 6;
    static constexpr int PARTY_INFO_PLAYER = 0;
    static constexpr int PARTY_INFO_ENEMY = 1;
    static constexpr int PARTY_INFO_MAX = 2;
    static constexpr int PLAYER_MONSTER_MAX = 5;
    static constexpr int ENEMY_MONSTER_MAX = 5;
    static constexpr int MONSTER_INFO_PLAYER_START = 0;
    static constexpr int MONSTER_INFO_PLAYER_MAX = 5;
    static constexpr int MONSTER_INFO_FRIEND_IDX = 4;
    static constexpr int MONSTER_INFO_ENEMY_START = 5;
    static constexpr int MONSTER_INFO_ENEMY_MAX = 10;
    static constexpr int MONSTER_INFO_MAX = 10;
    static constexpr int MONSTER_INFO_RAIDBOSS = 5;
    static constexpr int COMMON_ATTACK_HIT_FRAME = 16;
    static constexpr int SKILLBOOST_SKILLLEVEL_BONUS = 10;
    static constexpr int SKILLBOOST_POINT_MAX = 100;
    static constexpr int SKILLBOOST_POINT_AP_RATE = 125;
    static constexpr int SKILLBOOST_POINTBONUS_PASSIVESKILL = 10;
    static constexpr int SKILLBOOST_POINTBONUS_DEFEAT_ENEMY = 30;
    static constexpr int SKILLBOOST_POINTBONUS_DEBUFF = 15;
    static constexpr int SKILLBOOST_POINTBONUS_BUFF = 5;
    static constexpr int TURNEND_HEAL_AP = 1;
    static constexpr int HEATPOINT_MIN = -20;
    static constexpr int HEATPOINT_MAX = 100;
    static constexpr int TURNEND_ADD_HEATPOINT = 20;
    static constexpr int HEATUP_USE_HIGHEST_COST_ATTACK_SKILL_RATE = 75;
    static constexpr int OVERHEAT_USE_LOWEST_COST_ATTACK_SKILL_RATE = 75;
    static constexpr float RAIDBOSS_HPDEPENDEDDAMAGE_RATE = 0.067f;

    // Indexed by rarity x 3 + sub-rarity.
    static const float next_level_param1[18];
    static const float next_level_param2[18];
    static const float next_level_param3[18];

    static bool IsMonsterInfoIdxPlayer(int idx) {
        return idx >= MONSTER_INFO_PLAYER_START && idx < MONSTER_INFO_PLAYER_MAX;
    }
    static bool IsMonsterInfoIdxEnemy(int idx) {
        return idx >= MONSTER_INFO_ENEMY_START && idx < MONSTER_INFO_ENEMY_MAX;
    }

    // v0 x param0^(level - 1) up to max_level, then x param1 per level above it; rounded.
    static int CalcLevelParam(int current_level, int v0, int max_level, float param0, float param1);
    // AP grows linearly: v0 + rounded (level - 1) x param x 0.85 / 1.035.
    static int CalcLevelParamAP(int current_level, int v0, int max_level, float param0, float param1);
    // Max HP, max AP and the five stats of a monster at a level; HP, AP, personality and heat 0.
    static BattleMonsterBodyStatus CalcLevelStatus(int level, const MonsterMasterInfo& p_master);
    static int CalcNextLevelExp(int rarity, int sub_rarity, int current_level);
    static float CalcExpLevelRate(float player_level_ave, float enemy_level_ave);
};
