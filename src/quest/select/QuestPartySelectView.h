#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

// The party selector of the quest confirmation: previous and next buttons and a marker per party.
struct QuestPartySelectView {
    static constexpr int kPartyNum = 5;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Button> prevPartyButton, nextPartyButton;
    std::array<engine::Ref<engine::GameObject>, kPartyNum> selectPartyMarkerList;

    static QuestPartySelectView Bind(engine::GameObject* root);
    // Marker i shows exactly when i is the party index.
    void SetPartyIndex(int partyIndex) const;
};
