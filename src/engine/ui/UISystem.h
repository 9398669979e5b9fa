#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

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

    // For tests that check what a screen shows: while a record is set, it holds what the UI drew
    // in the newest frame, in drawing order.
    struct DrawnGraphic {
        int64_t frame = 0;
        Ref<Graphic> graphic;
        Rect rect;  // the element's rect in target pixels from the top-left
        Rect clip;  // the part masks left visible
        float alpha = 1.0f;
    };
    static void RecordDraws(std::vector<DrawnGraphic>* record);

private:
    static void DrawCanvas(Canvas& canvas, Graphics& graphics, float targetHeight);
};

// Event routing: the handler of an event is the first object from `go` up through its parents
// with a component of that handler type.
template <class Handler>
GameObject* FindHandler(GameObject* go);

}  // namespace engine
