#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Canvas;
class GameObject;

// The UI's part of the frame: before events, canvases are placed and laid out; the event system
// runs; canvases draw over their cameras or over the screen.
class UISystem : public FrameSystem, public OverlayLayer {
public:
    void OnInput() override;
    void DrawForCamera(const Camera& camera, Graphics& graphics) override;
    void DrawOverlay(Graphics& graphics) override;

    // The top-most object with a graphic that catches rays at a screen point (pixels from the
    // bottom-left), through canvas groups and masks; none when the point hits no UI.
    static GameObject* Raycast(Vector2 screen);
    // Every canvas placed and laid out now.
    static void UpdateLayout();

private:
    static void DrawCanvas(Canvas& canvas, Graphics& graphics, float targetHeight);
};

// Event routing: the handler of an event is the first object from `go` up through its parents
// with a component of that handler type.
template <class Handler>
GameObject* FindHandler(GameObject* go);

}  // namespace engine
