#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

// Base of the game's screen and view components.
class UIBehaviour : public engine::Behaviour {
public:
    using ButtonClickDelegate = std::function<void()>;
    using CommonEventDelegate = std::function<void(UIBehaviour*)>;

    CommonEventDelegate commonEventDelegate;

    virtual void OnTouchBegin() {}
    virtual void OnTouchMove() {}
    virtual void OnTouchEnd() {}

    // The transform as a UI rectangle, or none when it is not one.
    engine::RectTransform* rectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

    // Runs a button's callback when one is set.
    static void OnButtonClick(const ButtonClickDelegate& buttonClickDelegate) {
        if (buttonClickDelegate) buttonClickDelegate();
    }
    void OnCommonEvent() {
        if (commonEventDelegate) commonEventDelegate(this);
    }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;
};
