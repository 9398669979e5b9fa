/*
 * Gathers the widgets of the skill-item popup in one component and has no logic of its own.
 * SkillItemDescriptionController keeps a reference to one instance, hands it out through View and
 * passes it to ShowSkill. Nothing in this class sets or checks the references, so code that uses
 * them depends on their having been filled beforehand.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the skill-item description.
class SkillItemDescriptionView : public engine::Behaviour {
    ENGINE_COMPONENT(SkillItemDescriptionView)
public:
    SkillItemDescriptionView() = default;
    SkillItemDescriptionView(const SkillItemDescriptionView&) = default;

    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> feedNameText;
    engine::Ref<engine::Text> manureNameText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Transform> itemIconRoot;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> skillIconImage;
    engine::Ref<engine::Text> skillDescriptionText;
    engine::Ref<engine::Text> skillGrowthValueText;
    engine::Ref<engine::Text> skillManureCountText;
    engine::Ref<engine::Text> activeSkillNameText;
    engine::Ref<engine::Image> activeSkillTargetTypeTextBGImage;
    engine::Ref<engine::Text> activeSkillTargetTypeText;
    engine::Ref<engine::Image> activeSkillAPCostTextBGImage;
    engine::Ref<engine::Text> activeSkillAPCostText;
    engine::Ref<engine::Text> passiveSkillNameText;
    engine::Ref<engine::GameObject> requiredAptitudeRoot;
    engine::Ref<engine::Text> requiredAptitudeText;

    // Repeats the references declared above, in the same order. A widget added to the class has to
    // be added here as well if it is to count among the listed fields.
    FIELDS(itemNameText, descriptionText, feedNameText, manureNameText, closeButton, itemIconRoot, titleText,
           skillIconImage, skillDescriptionText, skillGrowthValueText, skillManureCountText,
           activeSkillNameText, activeSkillTargetTypeTextBGImage, activeSkillTargetTypeText,
           activeSkillAPCostTextBGImage, activeSkillAPCostText, passiveSkillNameText, requiredAptitudeRoot,
           requiredAptitudeText)
};
