#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of a description form: the panel form shows the item's game level and where it is
// found, the window form its description in the place text.
class ItemDescriptionView : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDescriptionView)
public:
    ItemDescriptionView() = default;
    ItemDescriptionView(const ItemDescriptionView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string closeAnimatorState = "window_out";
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> gameLevelText;
    engine::Ref<engine::Text> getPlaceText;
    engine::Ref<engine::Transform> itemRoot;
    engine::Ref<engine::Button> closeButton;

    FIELDS(animator, closeAnimatorState, itemNameText, gameLevelText, getPlaceText, itemRoot, closeButton)
};
