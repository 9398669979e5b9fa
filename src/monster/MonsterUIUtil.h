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

// --- Skill info title ---
#include <string>

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

namespace monster_ui_util {
// The title naming the mode: the mode's key comes out of a format text, its name is looked up by
// that key, and both go into the title format.
inline std::string CreateMonsterSkillInfoTitle(const std::string& baseTitle, eMonsterSkillInfoMode mode) {
    const std::string modeKey = engine::Format(
        TextManager::GetText(AllText::CommonMonsterSkillInfoModeFormat), static_cast<int>(mode));
    return engine::Format(TextManager::GetText(AllText::CommonMonsterSkillInfoTitleFormat), baseTitle,
                          TextManager::GetText(modeKey));
}
}  // namespace monster_ui_util
