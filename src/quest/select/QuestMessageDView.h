/*
 * Holds references to the confirmation's parts and the names of its opening and closing
 * animations.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the quest confirmation.
struct QuestMessageDView {
    engine::Ref<engine::Animator> animator;
    // Bind leaves both state names alone, so the animator needs states with these names unless
    // they are changed after binding.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> questNameText, winConditionText, loseConditionText, startConditionText,
        moveCountText;
    engine::Ref<engine::Transform> partyPlateRoot, partySelectRoot, itemRoot;
    engine::Ref<engine::Button> decideButton;

    static QuestMessageDView Bind(engine::GameObject* root);
};
