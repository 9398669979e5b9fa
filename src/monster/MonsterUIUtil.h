#pragma once

// What the skill lines of a monster show; the help button of the battle HUD steps through them.
enum class eMonsterSkillInfoMode : int { Summary = 0, Detail = 1, GrowthValue = 2, Num = 3 };

class MonsterUIUtil {
public:
    static eMonsterSkillInfoMode GetNextMonsterSkillInfoMode(eMonsterSkillInfoMode skillInfoMode) {
        return static_cast<eMonsterSkillInfoMode>((static_cast<int>(skillInfoMode) + 1) %
                                                  static_cast<int>(eMonsterSkillInfoMode::Num));
    }
};
