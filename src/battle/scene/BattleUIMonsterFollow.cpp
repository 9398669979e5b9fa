/*
 * Finds the damage and HP bar anchors among the child rects in one pass and remembers them.
 */
#include "battle/scene/BattleUIMonsterFollow.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

void BattleUIMonsterFollow::Awake() {
    Bind();
}

void BattleUIMonsterFollow::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    std::vector<engine::RectTransform*> rects;
    gameObject()->GetComponentsInChildren(rects, true);
    for (engine::RectTransform* r : rects) {
        const std::string& name = r->GetName();
        // Matches by prefix, so names with a suffix count too; the first match is kept.
        if (!m_DamageUIRoot && name.starts_with("link_battle_damage")) m_DamageUIRoot = r;
        if (!m_HPBarUIRoot && name.starts_with("link_battle_HPbar")) m_HPBarUIRoot = r;
    }
}
