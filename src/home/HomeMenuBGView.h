#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// The parts of the home menu background: its animator and the names of its two states.
class HomeMenuBGView : public engine::Behaviour {
    ENGINE_COMPONENT(HomeMenuBGView)
public:
    HomeMenuBGView() = default;
    HomeMenuBGView(const HomeMenuBGView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";

    FIELDS(animator, openStateName, closeStateName)
};
