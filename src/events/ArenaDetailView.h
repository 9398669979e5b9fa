/*
 * Holds the references to the detail screen's widgets, gathered in one call to Bind so that the
 * code using them needs no lookups of its own.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the event detail screen.
struct ArenaDetailView {
    engine::Ref<engine::Animator> animator;
    // Bind sets only the references, so both state names keep these defaults.
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    engine::Ref<engine::Text> arenaTitleText, opponentNameText, opponentGradeText;
    engine::Ref<engine::Image> arenaIconImage;
    engine::Ref<engine::Transform> partyPlateRoot;
    engine::Ref<engine::Button> rankingButton, partyButton, battleButton, chainBattleOKButton,
        chainBattleCancelButton;
    engine::Ref<engine::GameObject> chainBattleConfirmRoot;

    static ArenaDetailView Bind(engine::GameObject* root);
};
