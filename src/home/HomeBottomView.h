#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

// The parts of the bottom bar's layout: its five feature buttons.
struct HomeBottomView {
    engine::Ref<engine::Button> questButton, monsterButton, shopButton, farmButton, gachaButton;

    static HomeBottomView Bind(engine::GameObject* root);
};
