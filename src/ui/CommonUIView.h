#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/UIBehaviour.h"

// The parts of a small animated panel.
class CommonUIView : public engine::Behaviour {
    ENGINE_COMPONENT(CommonUIView)
public:
    CommonUIView() = default;
    CommonUIView(const CommonUIView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName)

    // The animator set in the template, else the first one on or below the view.
    engine::Animator* Animator() const {
        if (engine::Animator* a = animator.Get()) return a;
        return gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
};
