#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/input/InputScript.h"

namespace engine {

class Graphics;

// The input part of the frame: clears last frame's edges, reads the window's events (when
// there is a window) and replays the input script's events of this frame.
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(Application& app, Graphics* graphics = nullptr) : m_App(app), m_Graphics(graphics) {}

    void SetScript(std::unique_ptr<InputScript> script) { m_Script = std::move(script); }
    InputScript* Script() const { return m_Script.get(); }

    void OnInput() override;

private:
    void PollWindow();

    Application& m_App;
    Graphics* m_Graphics;
    std::unique_ptr<InputScript> m_Script;
};

}  // namespace engine
