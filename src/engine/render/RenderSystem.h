#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"

struct SDL_Rect;

namespace engine {

class Camera;

// Layers drawn after the world: the UI installs one for its canvases.
class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;
    // After `camera` has drawn its world objects, into the camera's target.
    virtual void DrawForCamera(const Camera& camera, Graphics& graphics) = 0;
    // Over everything, on the screen.
    virtual void DrawOverlay(Graphics& graphics) = 0;
};

// Draws every frame: cameras by depth (each clears as it says, then draws its renderers, then
// the canvases that belong to it), then the overlay canvases; saves a screenshot when asked.
class RenderSystem : public FrameSystem {
public:
    explicit RenderSystem(Graphics& graphics) : m_Graphics(graphics) {}

    void SetOverlay(OverlayLayer* overlay) { m_Overlay = overlay; }
    // Drawn over the overlay (the development build's debug GUI).
    void SetTopOverlay(OverlayLayer* overlay) { m_TopOverlay = overlay; }
    // Saves the screen as PNG once frame `frame` is drawn.
    void RequestScreenshot(std::string path, int64_t frame);
    bool ScreenshotDone() const { return m_ShotDone; }
    const Result<>& ScreenshotResult() const { return m_ShotResult; }

    // Draws one frame now (the frame loop calls it from OnRender).
    void Render();
    void OnRender() override;

    int64_t FramesDrawn() const { return m_FramesDrawn; }

private:
    void DrawFrame();
    void RenderCamera(Camera& camera);
    void ApplyEffects(Camera& camera, const SDL_Rect& clip);

    Graphics& m_Graphics;
    OverlayLayer* m_Overlay = nullptr;
    OverlayLayer* m_TopOverlay = nullptr;
    std::string m_ShotPath;
    int64_t m_ShotFrame = -1;
    bool m_ShotDone = false;
    Result<> m_ShotResult = Result<>::Ok();
    int64_t m_FramesDrawn = 0;
    // A frame drawn again whole after a missed guess: its effects have taken their frame's step.
    bool m_Redrawing = false;
};

}  // namespace engine
