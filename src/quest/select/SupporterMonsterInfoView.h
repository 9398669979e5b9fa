/*
 * Holds references to the widgets of the supporter monster window, with one nested struct per kind
 * of skill slot, and the names of its opening and closing animation states. Bind builds a filled
 * copy and returns it by value.
 */
#pragma once

#include <array>
#include <string>

#include "quest/select/SupporterInfoView.h"

// The parts of the supporter monster window.
struct SupporterMonsterInfoView {
    // Sizes both slot arrays and bounds the loop in Bind, so raising it makes Bind look for more
    // numbered objects.
    static constexpr int kSkillNum = 6;
    struct ActiveSkillView {
        // Null when the layout has no object for this slot; the other members are then unset too.
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Text> nameText, descriptionText, growthValueText, skillLevelText, targetTypeText,
            apCostText;
    };
    struct PassiveSkillView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> nameText, descriptionText, growthValueText, passiveLevelText;
    };

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    SupporterInfoView supporterInfoView;
    engine::Ref<engine::Text> statusHPText, statusAPText, statusAtkText, statusDefText, statusSpdText,
        statusWisText, statusGutText;
    engine::Ref<engine::Text> activeSkillTitleText, passiveSkillTitleText;
    engine::Ref<engine::Button> activeSkillInfoButton, passiveSkillInfoButton;
    std::array<ActiveSkillView, kSkillNum> activeSkillViewList;
    std::array<PassiveSkillView, kSkillNum> passiveSkillViewList;

    static SupporterMonsterInfoView Bind(engine::GameObject* root);
};
