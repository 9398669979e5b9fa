#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles in object space; uv and colors, when present, have one entry per vertex.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // A quad of the given size centred on the origin, facing -z (towards a default camera).
    static Mesh Quad(float width, float height);
};

}  // namespace engine
