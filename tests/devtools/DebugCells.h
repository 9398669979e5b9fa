#pragma once

#include <functional>

#include "devtools/DebugGUI.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

// Taps the middle of a cell of the debug overlays' grid as a finger would: down in one frame, up in
// the next (the engine's pointer counts from the bottom left), after one frame that draws the
// overlay as it now is (a finger lands on what it sees). `frame` runs one frame.
inline void TapCell(engine::InputSystem& input, const std::function<void()>& frame, int cell) {
    frame();
    const engine::Rect r = DebugGUI::CalcCellRect(cell);
    const engine::Vector2 p(r.x + r.width / 2,
                            static_cast<float>(engine::Screen::height()) - (r.y + r.height / 2));
    input.Queue([p] { engine::Input::PointerDown(0, p); });
    frame();
    input.Queue([p] { engine::Input::PointerUp(0, p); });
    frame();
}
