/*
 * Keeps the pointer, key, text and wheel state of one frame in static members. BeginFrame clears
 * what lasts a single frame, the feeding calls then fill it in, and the queries read it until the
 * next BeginFrame. Held pointers and keys carry over between frames until their up call or Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool Has(const std::vector<int32_t>& v, int32_t key) {
    return std::find(v.begin(), v.end(), key) != v.end();
}
}  // namespace

int Input::touchCount() {
    int n = 0;
    for (auto& p : s_Pointers)
        if (p.down || p.released) ++n;
    return n;
}

// The index counts active slots, not slot ids: with slots 0 and 2 active, index 1 gives fingerId
// 2. An index past the end gives a default Touch.
Touch Input::GetTouch(int index) {
    int n = 0;
    for (int id = 0; id < kMaxPointers; ++id) {
        const Pointer& p = s_Pointers[id];
        if (!(p.down || p.released)) continue;
        if (n++ != index) continue;
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = Vector2(p.position.x - p.previous.x, p.position.y - p.previous.y);
        // A press and lift within one frame reports Began, as pressed is tested first.
        if (p.pressed)
            t.phase = eTouchPhase::Began;
        else if (p.released)
            t.phase = eTouchPhase::Ended;
        else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
            t.phase = eTouchPhase::Moved;
        else
            t.phase = eTouchPhase::Stationary;
        return t;
    }
    return Touch{};
}

bool Input::GetKeyDown(int32_t key) {
    return Has(s_KeysPressed, key);
}
bool Input::GetKey(int32_t key) {
    return Has(s_Keys, key);
}
bool Input::GetKeyUp(int32_t key) {
    return Has(s_KeysReleased, key);
}

void Input::BeginFrame() {
    for (auto& p : s_Pointers) {
        // A pointer lifted last frame is gone now.
        p.pressed = false;
        p.released = false;
        // deltaPosition is measured from here, so it spans all moves of the frame.
        p.previous = p.position;
    }
    s_KeysPressed.clear();
    s_KeysReleased.clear();
    s_InputString.clear();
    s_Scroll = Vector2();
}

void Input::PointerDown(int id, Vector2 screen) {
    ENGINE_GUARD(id >= 0 && id < kMaxPointers, return );
    Pointer& p = s_Pointers[id];
    // Without this, the distance from the last lift would count as movement.
    if (!p.down) p.previous = screen;
    p.down = true;
    p.pressed = true;
    p.position = screen;
}

void Input::PointerMove(int id, Vector2 screen) {
    ENGINE_GUARD(id >= 0 && id < kMaxPointers, return );
    s_Pointers[id].position = screen;
}

void Input::PointerUp(int id, Vector2 screen) {
    ENGINE_GUARD(id >= 0 && id < kMaxPointers, return );
    Pointer& p = s_Pointers[id];
    if (!p.down) return;
    p.down = false;
    p.released = true;
    p.position = screen;
}

void Input::KeyDown(int32_t key) {
    if (Has(s_Keys, key)) return;  // key repeat
    s_Keys.push_back(key);
    s_KeysPressed.push_back(key);
}

void Input::KeyUp(int32_t key) {
    // Keys not recorded as held give no release.
    if (!Has(s_Keys, key)) return;
    std::erase(s_Keys, key);
    s_KeysReleased.push_back(key);
}

void Input::TypeText(std::string_view utf8) {
    s_InputString.append(utf8);
}

void Input::Reset() {
    for (auto& p : s_Pointers) p = Pointer{};
    s_Keys.clear();
    s_KeysPressed.clear();
    s_KeysReleased.clear();
    s_InputString.clear();
    s_Scroll = Vector2();
}

}  // namespace engine
