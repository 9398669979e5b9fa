/*
 * Builds the skill texts shared by several screens and switches the texts of a skill row according
 * to the detail level.
 */
#include "monster/MonsterScreenParts.h"

#include "engine/text/Format.h"
#include "frame/TextManager.h"

namespace monster_parts {

std::string SkillLevelText(int level) {
    return level < 1 ? std::string() : engine::Format("Lv.{0}", level);
}

std::string SkillInfoTitle(const std::string& baseTitle, eMonsterSkillInfoMode mode) {
    // Works in two lookups: the mode's number is formatted into a text key, and that key then
    // gives the mode's name for the title.
    const std::string key =
        engine::Format(TextManager::GetText("CommonMonsterSkillInfoModeFormat"), static_cast<int>(mode));
    return engine::Format(TextManager::GetText("CommonMonsterSkillInfoTitleFormat"), baseTitle,
                          TextManager::GetText(key));
}

void ApplySkillInfoMode(const SkillRowTexts& row, eMonsterSkillInfoMode mode) {
    auto show = [](engine::Text* t, bool on) {
        if (t) t->gameObject()->SetActive(on);
    };
    // The modes exclude each other. In Detail, for example, only the description stays on, and the
    // name, level, target, cost and growth texts are switched off.
    const bool summary = mode == eMonsterSkillInfoMode::Summary;
    show(row.name, summary);
    show(row.level, summary);
    show(row.target, summary);
    show(row.cost, summary);
    show(row.description, mode == eMonsterSkillInfoMode::Detail);
    show(row.growth, mode == eMonsterSkillInfoMode::GrowthValue);
}

}  // namespace monster_parts
