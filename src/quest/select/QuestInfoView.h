/*
 * Holds references to the parts of a quest plate, filled by Bind and then read by
 * QuestInfoViewController.
 */
#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of one quest plate; every template carries the same names. The BP part may be absent.
struct QuestInfoView {
    static constexpr int kPageNum = 3;
    static constexpr int kPickupNum = 4;

    engine::Ref<engine::Animator> animator;
    // Animator states that the controller's Open and Close play.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> questNameText, bpText, winConditionText, loseConditionText, startConditionText;
    engine::Ref<engine::GameObject> newIconImage, clearIconImage, bpRoot;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Transform> itemRoot;
    // ChangeQuestInfo shows the page whose index it is given and hides the others.
    std::array<engine::Ref<engine::GameObject>, kPageNum> questInfoRoot;
    // Parents for the pickup reward icons, in the order object1 to object4.
    std::array<engine::Ref<engine::Transform>, kPickupNum> questPickupIconRoot;

    static QuestInfoView Bind(engine::GameObject* root);
};
