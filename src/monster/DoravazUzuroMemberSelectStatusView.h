/*
 * Holds references to the parts of one monster's status display, filled in one go by Bind and then
 * copied into the controller that writes to them.
 */
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/ConstData.h"

// The parts of a monster's status page and skill page.
struct DoravazUzuroMemberSelectStatusView {
    // One skill row; its position in skillViewList is also the index into the monster's skill
    // lists and the index its button reports.
    struct SkillView {
        engine::Ref<engine::Text> nameText, levelText;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Button> infoButton;
        engine::Ref<engine::GameObject> popupRoot;
        engine::Ref<engine::Text> descriptionText;
    };

    engine::Ref<engine::Transform> monsterPanelRoot;
    engine::Ref<engine::Text> hpValueText, apValueText, atkValueText, defValueText, spdValueText,
        wisValueText, gutValueText;
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::GameObject> statusRoot;
    // The size is fixed at compile time, so a row missing from the template is an entry with empty
    // references and not a shorter list.
    std::array<SkillView, ConstData::MonsterActiveSkillNum> skillViewList;
    engine::Ref<engine::GameObject> skillRoot;

    static DoravazUzuroMemberSelectStatusView Bind(engine::GameObject* root);
};
