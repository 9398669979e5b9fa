#pragma once

#include <functional>
#include <memory>
#include <vector>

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

    // Runs `event` in the next input step, after the frame's edges are cleared (tests feed
    // pointers and keys this way).
    void Queue(std::function<void()> event) { m_Queued.push_back(std::move(event)); }

    void OnInput() override;

private:
    void PollWindow();

    Application& m_App;
    Graphics* m_Graphics;
    std::unique_ptr<InputScript> m_Script;
    std::vector<std::function<void()>> m_Queued;
};

}  // namespace engine
