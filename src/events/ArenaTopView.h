/*
 * Groups the references of the arena top screen into the current event's part and the next event's
 * part, as Bind fills them and the controller uses them.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the arena top screen.
struct ArenaTopView {
    struct CurrentInfoView {
        engine::Ref<engine::Text> titleText, charaMessageText, decideButtonText, ruleButtonText;
        engine::Ref<engine::Button> decideButton, ruleButton;
        engine::Ref<engine::Image> decideButtonImage;
    };
    struct NextInfoView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> bannerImage;
        engine::Ref<engine::Button> infoButton;
    };
    engine::Ref<engine::Animator> animator;
    // Played by name on the animator when the controller opens and closes; Bind does not change
    // them.
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    CurrentInfoView currentInfo;
    NextInfoView nextInfo;

    static ArenaTopView Bind(engine::GameObject* root);
};
