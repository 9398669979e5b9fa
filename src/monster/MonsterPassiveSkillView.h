/*
 * Groups the widgets of one passive skill row as a plain struct; it has no toggle, cost or target
 * text.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

struct MonsterPassiveSkillView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> growthValueText;
    engine::Ref<engine::Text> levelText;
    FIELDS(root, nameText, descriptionText, growthValueText, levelText)
};
