/*
 * Gives each button a number, from which BattleButtonBit makes a mask bit and BattleButtonAt steps
 * through a run of numbered buttons.
 */
#pragma once

#include <cstdint>

// The battle HUD's buttons, as bit numbers of its 64-bit masks. Player_0..4 and Enemy_0..4 are
// indexed like the unit table's slots 0-4 and 5-9.
enum class eBattleButton : int {
    Player_0 = 0,
    Player_1 = 1,
    Player_2 = 2,
    Player_3 = 3,
    Player_4 = 4,
    Enemy_0 = 5,
    Enemy_1 = 6,
    Enemy_2 = 7,
    Enemy_3 = 8,
    Enemy_4 = 9,
    Command_0 = 10,
    Command_1 = 11,
    Command_2 = 12,
    Command_3 = 13,
    Command_4 = 14,
    Skill_0 = 15,
    Skill_1 = 16,
    Skill_2 = 17,
    Skill_3 = 18,
    Skill_4 = 19,
    Skill_5 = 20,
    SkillBoost_0 = 21,
    SkillBoost_1 = 22,
    SkillBoost_2 = 23,
    SkillBoost_3 = 24,
    SkillBoost_4 = 25,
    SkillBoost_5 = 26,
    SkillTarget_0 = 27,
    SkillTarget_1 = 28,
    SkillTarget_2 = 29,
    SkillTarget_3 = 30,
    SkillTarget_4 = 31,
    Help = 32,
    Item = 33,
    Close = 34,
    PrevMonsterInfo = 35,
    NextMonsterInfo = 36,
    Go = 37,
    BG = 38,
    Auto = 39,
    Skip = 40,
    Reset = 41,
    // One past the last button; it must stay at 64 or below for each button to have a bit.
    Max = 42,
};

// The one is widened first: Help is 32, too far to shift a 32-bit int.
constexpr uint64_t BattleButtonBit(eBattleButton button) {
    return uint64_t{1} << static_cast<int>(button);
}

// Needs consecutive values within a group: Skill_0 plus 3 is 18, Skill_3, but plus 6 is already
// SkillBoost_0.
constexpr eBattleButton BattleButtonAt(eBattleButton first, int offset) {
    return static_cast<eBattleButton>(static_cast<int>(first) + offset);
}
