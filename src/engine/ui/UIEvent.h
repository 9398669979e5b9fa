#pragma once

#include <functional>
#include <vector>

namespace engine {

// A listener list for UI events. Listeners are added at run time, so a copy of a component
// (Instantiate) starts with none; Invoke calls the listeners present when it starts, so a
// listener may add or remove listeners, or destroy the object that owns the event.
template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    void AddListener(std::function<void(Args...)> listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }
    size_t GetListenerCount() const { return m_Listeners.size(); }
    void Invoke(Args... args) {
        auto listeners = m_Listeners;
        for (auto& l : listeners)
            if (l) l(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_Listeners;
};

}  // namespace engine
