#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Graphics;

// What a renderer needs to draw for one camera: target pixels are y-down, from the target's
// top-left corner.
struct RenderView {
    Graphics* graphics = nullptr;
    SDL_Renderer* renderer = nullptr;
    const Camera* camera = nullptr;
    float targetHeight = 0.0f;
    Matrix4x4 worldToCamera;
    Rect pixelRect;
    float tanHalfFov = 0.0f;
    float aspect = 1.0f;
    // The drawing pass (one a frame, or two when a frame is drawn again); 0 outside a pass.
    uint64_t pass = 0;

    // A world point to target pixels; false when it is outside the near and far planes.
    bool Project(Vector3 world, float& x, float& y, float& depth) const;
};

// Base of the components that draw into world space. Drawn per camera, lower sortingOrder
// first, then farther from the camera first.
class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    // Distance along the camera's view, for sorting.
    virtual float ViewDepth(const RenderView& view) const;
    virtual void Draw(const RenderView& view) = 0;

    static const std::vector<Renderer*>& All() { return s_All; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other) : Behaviour(other), sortingOrder(other.sortingOrder) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Renderer*> s_All;
};

}  // namespace engine
