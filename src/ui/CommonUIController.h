#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "ui/CommonUIView.h"
#include "ui/UIBehaviour.h"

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
