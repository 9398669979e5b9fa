#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// Base of the game's screen components.
class UIBehaviour : public engine::Behaviour {
public:
    using ButtonClickDelegate = std::function<void()>;

    virtual void OnTouchBegin() {}
    virtual void OnTouchMove() {}
    virtual void OnTouchEnd() {}

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;

    // Runs a button's callback when one is set.
    static void OnButtonClick(const ButtonClickDelegate& buttonClickDelegate) {
        if (buttonClickDelegate) buttonClickDelegate();
    }
};
