#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

// The parts of the world map layout: one entry per world, in world master order.
struct WorldMapView {
    struct WorldView {
        engine::Ref<engine::GameObject> root, newIconRoot, newIconEffect, selectArrow;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Button> button;
    };
    std::vector<WorldView> worldViewList;
    std::string worldOpenAnimationState = "world_open";
    engine::Ref<engine::GameObject> modeRoot;
    std::array<engine::Ref<engine::Toggle>, 3> modeToggleList;
    engine::Ref<engine::Button> closeButton;

    static WorldMapView Bind(engine::GameObject* root);
};
