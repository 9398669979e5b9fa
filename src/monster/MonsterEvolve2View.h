/*
 * Gives MonsterEvolutionSkillSelectController its handles to the skill selection view and has no
 * logic of its own.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class MonsterEvolve2View : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolve2View)
public:
    MonsterEvolve2View() = default;
    MonsterEvolve2View(const MonsterEvolve2View&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> guideText;
    /* Parents for the three status windows. The controller makes no window for a root that is null
       and skips it from then on. */
    engine::Ref<engine::Transform> beforeSkillViewRoot;
    engine::Ref<engine::Transform> afterSkillViewRoot;
    engine::Ref<engine::Transform> customSkillViewRoot;
    engine::Ref<engine::GameObject> centerArrowRoot;
    engine::Ref<engine::GameObject> bottomArrowRoot;
    /* RefreshView makes it interactable only while enough skills are chosen. */
    engine::Ref<engine::Button> decideButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, guideText, beforeSkillViewRoot,
           afterSkillViewRoot, customSkillViewRoot, centerArrowRoot, bottomArrowRoot, decideButton)
};
