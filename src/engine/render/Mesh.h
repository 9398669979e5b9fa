#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles in object space; uv, uv2 and colors, when present, have one entry per vertex. uv2 is
// a second set of coordinates that materials may read as data (a tile index, a direction). Templates
// give a mesh in place, as an object of these fields, or by the path of a JSON file of them.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int> triangles;

    FIELDS(vertices, uv, uv2, colors, triangles)

    // A quad of the given size centred on the origin, facing -z (towards a default camera).
    static Mesh Quad(float width, float height);
};

// A mesh file under the content root ("Meshes/Disc" reads "Meshes/Disc.json"), cached.
bool LoadAsset(std::string_view path, std::shared_ptr<Mesh>& out);

}  // namespace engine
