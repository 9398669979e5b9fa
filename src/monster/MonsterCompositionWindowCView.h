/*
 * Holds the scene references of the skill window, with the animator state names its controller
 * plays on open and close. It has no logic.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "monster/MonsterOrderSkillView.h"

class MonsterCompositionWindowCView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowCView)
public:
    MonsterCompositionWindowCView() = default;
    MonsterCompositionWindowCView(const MonsterCompositionWindowCView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    /* Six rows by default; the controller goes by the list's size, and a row's position here is
       the index its methods take. */
    std::vector<MonsterOrderSkillView> activeSkillViewList = std::vector<MonsterOrderSkillView>(6);
    engine::Ref<engine::Button> activeSkillInfoButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, activeSkillViewList,
           activeSkillInfoButton)
};
