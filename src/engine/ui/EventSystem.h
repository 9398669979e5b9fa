#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Turns pointers into UI events on the top-most element under them: down, up, click (up over
// the element that took the down), and drag once the pointer has moved the drag threshold.
// A drag handler above the pressed element takes the pointer over and cancels the click, as a
// scroll list does with the buttons in it. One is current; the UI system drives it each frame.
class EventSystem : public Behaviour {
    ENGINE_COMPONENT_NOCOPY(EventSystem)
public:
    EventSystem() = default;

    int pixelDragThreshold = 10;

    FIELDS(pixelDragThreshold)

    // The first enabled event system; the next one takes over when it goes.
    static EventSystem* current() { return s_All.empty() ? nullptr : s_All.front(); }
    GameObject* currentSelectedGameObject() const { return m_Selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // Whether pointer `id` is over a UI element that catches rays.
    bool IsPointerOverGameObject(int id = 0) const;

    // One frame of pointer processing (the UI system calls it after input is read).
    void Process();

    // Presses `claim` answers true for (screen position) are not the UI's: that pointer is left
    // alone until it is released. The development build's debug GUI takes its presses so.
    static void SetPressClaim(std::function<bool(Vector2)> claim) { s_PressClaim = std::move(claim); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> rawPress;  // what was hit at the press
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> enter;
        bool over = false;
        bool claimed = false;
    };
    void ProcessPointer(int id, PointerState& state);

    PointerState m_Pointers[Input::kMaxPointers];
    Ref<GameObject> m_Selected;
    static inline std::vector<EventSystem*> s_All;
    static inline std::function<bool(Vector2)> s_PressClaim;
};

}  // namespace engine
