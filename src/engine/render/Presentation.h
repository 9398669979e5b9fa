#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Result.h"
#include "engine/render/Graphics.h"

namespace engine {

class InputSystem;
class UISystem;
class RenderSystem;
class AnimationSystem;
class AudioSystem;
class DebugOverlay;

struct PresentationOptions {
    Graphics::eBackend backend = Graphics::eBackend::Window;
    int width = 540;
    int height = 960;
    std::string inputScript;     // file to replay; empty: none
    std::string screenshotPath;  // PNG saved once frame screenshotFrame is drawn
    int64_t screenshotFrame = -1;
    bool audio = true;  // try a sound device (else the null backend)
};

// The engine's presentation services joined to an application's frame: input, UI events and
// layout, animation (animators, tweens, particles), rendering and audio, in that order.
class Presentation {
public:
    explicit Presentation(Application& app);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    Result<> Open(const PresentationOptions& options);

    Graphics& GetGraphics() { return m_Graphics; }
    InputSystem& Input() { return *m_Input; }
    RenderSystem& Render() { return *m_Render; }
    AudioSystem& Audio() { return *m_Audio; }
    // The immediate-mode debug GUI: none outside the development build.
    DebugOverlay* DebugGui() { return m_DebugGui; }

private:
    Application& m_App;
    Graphics m_Graphics;
    std::unique_ptr<InputSystem> m_Input;
    std::unique_ptr<UISystem> m_UI;
    std::unique_ptr<AnimationSystem> m_Animation;
    std::unique_ptr<RenderSystem> m_Render;
    std::unique_ptr<AudioSystem> m_Audio;
    std::unique_ptr<FrameSystem> m_DebugGuiSystem;
    DebugOverlay* m_DebugGui = nullptr;
};

}  // namespace engine
