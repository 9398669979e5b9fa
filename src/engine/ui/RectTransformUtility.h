#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the bottom-left) and UI rects. `camera` is the
// canvas's camera for screen-space-camera canvases and none for overlay canvases.
class RectTransformUtility {
public:
    // The screen point in `rect`'s local space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                             const Camera* camera = nullptr);
    // A world point filmed by `camera` as a screen point (none: the point is taken as a screen point).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
