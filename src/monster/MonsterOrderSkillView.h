/*
 * Groups the widgets of one skill row that has a toggle and a number, as a plain struct that can
 * be a member of a larger view.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

struct MonsterOrderSkillView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Toggle> checkToggle;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> growthValueText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> targetTypeText;
    engine::Ref<engine::Text> apCostText;
    /* Separate from numberText, so the number's whole object can be switched without touching its
       text. */
    engine::Ref<engine::GameObject> numberRoot;
    engine::Ref<engine::Text> numberText;
    FIELDS(root, checkToggle, iconImage, nameText, descriptionText, growthValueText, levelText,
           targetTypeText, apCostText, numberRoot, numberText)
};
