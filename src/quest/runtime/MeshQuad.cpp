/*
 * Builds a four-vertex mesh centred on a point and works out its texture coordinates, in the same
 * corner order as the vertices.
 */
#include "quest/runtime/MeshQuad.h"

std::shared_ptr<engine::Mesh> MeshQuad::Create(engine::Vector3 pv, engine::Rect uv, engine::Color col) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {pv + engine::Vector3{-0.5f, -0.5f, 0.0f}, pv + engine::Vector3{0.5f, -0.5f, 0.0f},
                      pv + engine::Vector3{-0.5f, 0.5f, 0.0f}, pv + engine::Vector3{0.5f, 0.5f, 0.0f}};
    // Both triangles share the edge 1-2 and wind the same way, so the two halves face the same
    // side.
    mesh->triangles = {2, 1, 0, 1, 2, 3};
    mesh->colors.assign(4, col);
    const auto coords = CalcUV(uv);
    mesh->uv.assign(coords.begin(), coords.end());
    return mesh;
}

std::array<engine::Vector2, 4> MeshQuad::CalcUV(engine::Rect uv) {
    return {engine::Vector2{uv.XMin(), uv.YMin()}, engine::Vector2{uv.XMax(), uv.YMin()},
            engine::Vector2{uv.XMin(), uv.YMax()}, engine::Vector2{uv.XMax(), uv.YMax()}};
}

std::array<engine::Vector2, 4> MeshQuad::CalcUV(engine::Rect uv, engine::Vector2 tex_size) {
    // Scales pixels to the 0..1 range: x = 16 in a picture 64 wide becomes 0.25. Both sides of
    // tex_size must be nonzero.
    const float ix = 1.0f / tex_size.x, iy = 1.0f / tex_size.y;
    return CalcUV(engine::Rect{uv.x * ix, uv.y * iy, uv.width * ix, uv.height * iy});
}
