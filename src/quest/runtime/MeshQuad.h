#pragma once

#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// One textured, coloured unit quad around a point.
class MeshQuad {
public:
    static std::shared_ptr<engine::Mesh> Create(engine::Vector3 pv, engine::Rect uv, engine::Color col);
    // (xMin, yMin), (xMax, yMin), (xMin, yMax), (xMax, yMax).
    static std::array<engine::Vector2, 4> CalcUV(engine::Rect uv);
    // The rectangle given in pixels of a picture of `tex_size`.
    static std::array<engine::Vector2, 4> CalcUV(engine::Rect uv, engine::Vector2 tex_size);
};
