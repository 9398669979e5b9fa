/*
 * Holds the references and animation state names that the menu controller works with.
 */
#pragma once

#include <array>
#include <string>

#include "frame/ConstData.h"
#include "monster/DoravazUzuroMessageView.h"

// The parts of the party menu.
struct DoravazUzuroMenuView {
    engine::Ref<engine::Animator> animator;
    // Bind leaves the two state names at these defaults, so the menu's animator needs states with
    // these names.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    // The base menu places its plate under A; B is bound as well but plays no part there.
    engine::Ref<engine::Transform> partyPlateARoot, partyPlateBRoot;
    engine::Ref<engine::Button> prevPartyButton, nextPartyButton;
    std::array<engine::Ref<engine::GameObject>, ConstData::PlayerPartyNum> selectPartyMarkerList;
    engine::Ref<engine::Transform> dialogRoot;
    // Filled separately from Bind, once the dialog has been created.
    DoravazUzuroMessageView dialog;
    engine::Ref<engine::GameObject> supportMonsterRoot;
    engine::Ref<engine::Transform> supportMonsterPanelRoot;

    static DoravazUzuroMenuView Bind(engine::GameObject* root);
};
