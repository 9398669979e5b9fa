/*
 * Holds the references and animation state names that ItemIconController reads from its copy of
 * the template. The controller tests the animator, image and count text before using them, so a
 * template may leave those out.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The parts of the icon's view template.
class ItemIconView : public engine::Behaviour {
    ENGINE_COMPONENT(ItemIconView)
public:
    ItemIconView() = default;
    ItemIconView(const ItemIconView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> selectButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, iconImage, countText, selectButton)
};
