/*
 * Holds references to the dialog's parts together with the names of its opening and closing
 * animator states, and Bind fills the references from one root object.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the party editing dialog.
struct DoravazUzuroMessageView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Animator> animator;
    // Bind leaves both state names alone, so these defaults hold until someone assigns others.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::GameObject> attentionBGImage;
    engine::Ref<engine::Text> titleText, messageText, plusMessageText;
    engine::Ref<engine::GameObject> yesButtonRoot, noButtonRoot, decideButtonRoot;
    engine::Ref<engine::Button> yesButton, noButton, decideButton;
    engine::Ref<engine::Text> yesButtonText, noButtonText, decideButtonText;

    static DoravazUzuroMessageView Bind(engine::GameObject* root);
};
