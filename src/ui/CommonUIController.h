#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

// The parts of an animated panel's view template.
class CommonUIView : public engine::Behaviour {
    ENGINE_COMPONENT(CommonUIView)
public:
    CommonUIView() = default;
    CommonUIView(const CommonUIView&) = default;

    std::string openAnimatorStateName = "open";
    std::string closeAnimatorStateName = "close";
    FIELDS(openAnimatorStateName, closeAnimatorStateName)

    engine::Animator* animator() const {
        return gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
};

// A small animated panel (captions): plays its view's open or close state, then calls back.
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
};
