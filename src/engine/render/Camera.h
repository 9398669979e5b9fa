#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Films the objects of the layers in its culling mask, looking along its local +z. Cameras draw
// in depth order (lower first) into their viewport of the screen or into a render texture.
// Screen points are in pixels from the bottom-left corner.
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
public:
    enum class eClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    Camera() = default;
    Camera(const Camera&) = default;

    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the viewport height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, fractions of the target
    float depth = 0.0f;
    int cullingMask = -1;
    eClearFlags clearFlags = eClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;

    FIELDS(orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, rect, depth, cullingMask,
           clearFlags, backgroundColor, targetTexture)

    // The viewport in pixels of the target (the screen, or the render texture).
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    float aspect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    Vector3 WorldToViewportPoint(Vector3 world) const;  // z: distance along the view
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;  // z: distance along the view
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Whether a layer is filmed.
    bool Films(int layer) const { return (cullingMask & (1 << layer)) != 0; }

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    // Enabled cameras on active objects, in the order they became live.
    static const std::vector<Camera*>& allCameras() { return s_All; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 TargetSize() const;
    static inline std::vector<Camera*> s_All;
};

}  // namespace engine
