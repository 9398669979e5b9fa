#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Key codes: SDL's key codes, named as the game uses them.
namespace eKeyCode {
inline constexpr int32_t Backspace = 8;
inline constexpr int32_t Tab = 9;
inline constexpr int32_t Return = 13;
inline constexpr int32_t Escape = 27;
inline constexpr int32_t Space = 32;
inline constexpr int32_t Delete = 127;
inline constexpr int32_t RightArrow = 0x4000004F;
inline constexpr int32_t LeftArrow = 0x40000050;
inline constexpr int32_t DownArrow = 0x40000051;
inline constexpr int32_t UpArrow = 0x40000052;
inline constexpr int32_t LeftControl = 0x400000E0;
inline constexpr int32_t LeftShift = 0x400000E1;
// Letters and digits are their lower-case ASCII codes ('a', '0').
}  // namespace eKeyCode

enum class eTouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels from the bottom-left
    Vector2 deltaPosition;
    eTouchPhase phase = eTouchPhase::Began;
};

// A raw pointer slot (the event system reads every pointer, not only touches).
struct InputPointer {
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vector2 position;
    Vector2 previous;
};

// Pointer and key state of the current frame, fed once per frame from the window's events, the
// input script or a test. The mouse is touch 0; with Ctrl held a second touch mirrors it
// through the screen centre (pinch); Escape is the back key.
class Input {
public:
    static bool GetMouseButtonDown(int button) { return button == 0 && s_Pointers[0].pressed; }
    static bool GetMouseButton(int button) { return button == 0 && s_Pointers[0].down; }
    static bool GetMouseButtonUp(int button) { return button == 0 && s_Pointers[0].released; }
    static Vector3 mousePosition() { return Vector3(s_Pointers[0].position.x, s_Pointers[0].position.y, 0); }
    // Wheel movement this frame (y up is away from the user).
    static Vector2 mouseScrollDelta() { return s_Scroll; }
    static void Scroll(Vector2 delta) { s_Scroll = Vector2(s_Scroll.x + delta.x, s_Scroll.y + delta.y); }

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(int32_t key);
    static bool GetKey(int32_t key);
    static bool GetKeyUp(int32_t key);
    static bool anyKeyDown() { return !s_KeysPressed.empty() || s_Pointers[0].pressed; }
    // Text typed this frame (UTF-8).
    static const std::string& inputString() { return s_InputString; }

    // Feeding, once per frame: BeginFrame, then the events of the frame.
    static void BeginFrame();
    static void PointerDown(int id, Vector2 screen);
    static void PointerMove(int id, Vector2 screen);
    static void PointerUp(int id, Vector2 screen);
    static void KeyDown(int32_t key);
    static void KeyUp(int32_t key);
    static void TypeText(std::string_view utf8);
    static void Reset();

    using Pointer = InputPointer;
    static constexpr int kMaxPointers = 4;
    static const Pointer& GetPointer(int id) { return s_Pointers[id]; }

private:
    static inline Pointer s_Pointers[kMaxPointers];
    static inline std::vector<int32_t> s_Keys;
    static inline std::vector<int32_t> s_KeysPressed;
    static inline std::vector<int32_t> s_KeysReleased;
    static inline std::string s_InputString;
    static inline Vector2 s_Scroll;
};

}  // namespace engine
