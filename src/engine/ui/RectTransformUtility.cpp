#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    if (!rect) return false;
    // Canvas space is screen pixels; a camera canvas sits in its camera's viewport.
    if (camera) {
        Rect pr = camera->pixelRect();
        screen = Vector2(screen.x - pr.x, screen.y - pr.y);
    }
    // The rect's plane as the screen sees it: screen = origin + x * axisX + y * axisY. A rect
    // scaled to nothing along one of them covers no point (a singular inverse would map every
    // point onto its origin and make it take every tap).
    const Matrix4x4 m = rect->localToWorldMatrix();
    const float det = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
    if (det == 0.0f) return false;
    const float x = screen.x - m(0, 3), y = screen.y - m(1, 3);
    local = Vector2((m(1, 1) * x - m(0, 1) * y) / det, (m(0, 0) * y - m(1, 0) * x) / det);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return Vector2(world.x, world.y);
    Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

}  // namespace engine
