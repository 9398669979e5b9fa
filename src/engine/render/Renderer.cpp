/*
 * Maps world points to a camera's target pixels and keeps the list of enabled renderers that
 * RenderCamera sorts and draws.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RenderView::Project(Vector3 world, float& x, float& y, float& depth) const {
    Vector3 c = worldToCamera.MultiplyPoint3x4(world);
    depth = c.z;
    float nx, ny;
    if (camera->orthographic) {
        float h = camera->orthographicSize;
        nx = c.x / (h * aspect);
        ny = c.y / h;
    } else {
        // Must come before the divisions by c.z; on this return depth is set but x and y are not.
        if (c.z < camera->nearClipPlane) return false;
        nx = c.x / (c.z * tanHalfFov * aspect);
        ny = c.y / (c.z * tanHalfFov);
    }
    if (c.z > camera->farClipPlane || (camera->orthographic && c.z < -camera->farClipPlane)) return false;
    x = pixelRect.x + (nx * 0.5f + 0.5f) * pixelRect.width;
    // Flips y-up to y-down: with a 600-high target and full rect, ny = 1 gives row 0.
    y = targetHeight - (pixelRect.y + (ny * 0.5f + 0.5f) * pixelRect.height);
    return true;
}

float Renderer::ViewDepth(const RenderView& view) const {
    return view.worldToCamera.MultiplyPoint3x4(transform()->position()).z;
}

void Renderer::OnEnable() {
    // Enable order breaks ties in RenderCamera's stable sort.
    s_All.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(s_All, this);
}

}  // namespace engine
