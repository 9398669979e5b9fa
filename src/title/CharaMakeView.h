/*
 * Holds the references of the outer frame and has no logic of its own; the title, the animator and
 * three root objects are reached through it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The frame of character making: the step title and the roots of the other parts.
class CharaMakeView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeView)
public:
    CharaMakeView() = default;
    CharaMakeView(const CharaMakeView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> titleText;
    // CharaMakeController hands out these three roots through accessors that give null while it
    // has no view, so users have to check.
    engine::Ref<engine::GameObject> windowRoot;
    engine::Ref<engine::GameObject> messageRoot;
    engine::Ref<engine::GameObject> typeRoot;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, windowRoot, messageRoot,
           typeRoot)
};
