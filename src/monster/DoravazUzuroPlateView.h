#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "monster/DoravazUzuroPlateMemberView.h"

// The parts of the plate: the party number, the cost against the limit and five slots.
struct DoravazUzuroPlateView {
    static constexpr int kSlotNum = 5;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> partyIDText, costText;
    std::array<DoravazUzuroPlateMemberView, kSlotNum> memberViewList;

    static DoravazUzuroPlateView Bind(engine::GameObject* root);
};
