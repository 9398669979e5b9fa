/*
 * Holds the references that Bind collects from a ranking panel, for its controller to fill and
 * animate.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the ranking top panel.
struct ArenaRankingTopView {
    struct ButtonInfo {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> buttonText;
    };
    engine::Ref<engine::Animator> animator;
    // The controller plays these two by name on the animator above; Bind leaves them at these
    // values.
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    engine::Ref<engine::Text> rankingText, pointCaptionText, pointText;
    std::vector<ButtonInfo> buttonInfoList;

    static ArenaRankingTopView Bind(engine::GameObject* root);
};
