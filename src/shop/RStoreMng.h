#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// The real-money store as the stone sequence uses it: opened under a screen object, ended by
// Close. The store's own screens come with the shop feature.
class RStoreMng {
public:
    using UIAction = std::function<void(bool)>;

    // Keeps the callbacks, reports the store UI open and starts the store.
    static void On(engine::GameObject* parent, UIAction uiaction, UIAction payact);
    // True once the store has ended (and while none runs).
    static bool IsEnd() { return !s_Running; }
    // Closes the store UI and returns to waiting.
    static void Close();

private:
    static inline bool s_Running = false;
    static inline UIAction s_UIAction;
    static inline UIAction s_PayAction;
};
