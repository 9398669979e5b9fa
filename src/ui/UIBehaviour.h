#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/IfAlive.h"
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
    // A handler that runs `owner`'s delegate `field`, as set at the time of the call, while the
    // owner lives.
    template <class T>
    static auto DelegateCall(T* owner, ButtonClickDelegate T::*field) {
        return engine::IfAlive(owner, [field](T& s) { OnButtonClick(s.*field); });
    }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;
};
