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

// A small animated panel (the result screens' captions): plays its open or close state, then
// calls back.
class CommonUIController : public UIBehaviour {
    ENGINE_COMPONENT(CommonUIController)
public:
    CommonUIController() = default;
    CommonUIController(const CommonUIController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView;

    FIELDS(prefView)

    engine::Ref<CommonUIView> view;

    void Open(std::function<void()> onOpen);
    void Close(std::function<void()> onClose);

protected:
    void Awake() override;

private:
    void Play(bool open, std::function<void()> onEnd);
};
