/*
 * Keeps the list of live cameras and converts points between world space, viewport fractions and
 * target pixels. World and viewport meet in the camera's local space, viewport and screen in
 * pixelRect, which is worked out from the current target size at each call. z passes through as
 * distance along the view, which is what lets a screen point be taken back into the world.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void Camera::OnEnable() {
    s_All.push_back(this);
}

// The list holds bare pointers, so a camera must leave it before it is destroyed; erasing keeps
// the others in order.
void Camera::OnDisable() {
    std::erase(s_All, this);
}

Camera* Camera::main() {
    for (Camera* c : s_All)
        if (c->gameObject()->GetTag() == "MainCamera") return c;
    return nullptr;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture)
        return Vector2(static_cast<float>(targetTexture->GetWidth()),
                       static_cast<float>(targetTexture->GetHeight()));
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect Camera::pixelRect() const {
    Vector2 size = TargetSize();
    // Edges are clamped rather than sizes: x = -0.25 with width 0.75 spans 0 to 0.5, or 400 pixels
    // of an 800-pixel target.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y);
}

void Camera::SetPixelRect(Rect pixels) {
    Vector2 size = TargetSize();
    if (size.x <= 0 || size.y <= 0) return;
    rect = Rect(pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y);
}

float Camera::aspect() const {
    Rect p = pixelRect();
    // An empty viewport falls back to 1, avoiding a division by zero.
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = transform()->InverseTransformPoint(world);
    if (orthographic) {
        float h = orthographicSize;
        float w = h * aspect();
        // With size 5 and aspect 2, w is 10, so local (5, 2.5) lands at (0.75, 0.75).
        return Vector3(c.x / (2 * w) + 0.5f, c.y / (2 * h) + 0.5f, c.z);
    }
    float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // A point level with the camera has no projection; the centre stands in, avoiding a division
    // by nearly zero.
    if (std::fabs(c.z) < 1e-6f) return Vector3(0.5f, 0.5f, c.z);
    float x = c.x / (c.z * t * aspect());
    float y = c.y / (c.z * t);
    return Vector3(x * 0.5f + 0.5f, y * 0.5f + 0.5f, c.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return Vector3(p.x + v.x * p.width, p.y + v.y * p.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    return Vector3(p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    Vector3 local;
    if (orthographic) {
        local = Vector3(nx * orthographicSize * aspect(), ny * orthographicSize, v.z);
    } else {
        float t = std::tan(fieldOfView * 0.5f * kDegToRad);
        // Undoes the perspective division: the visible half-height at distance v.z is v.z * t.
        local = Vector3(nx * v.z * t * aspect(), ny * v.z * t, v.z);
    }
    return transform()->TransformPoint(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Two depths at one viewport position give the direction under either projection; the ray
    // starts on the near plane, not at the camera.
    Vector3 a = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    Vector3 b = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane + 1.0f));
    return Ray{a, (b - a).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

}  // namespace engine
