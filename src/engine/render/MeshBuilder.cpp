/*
 * Appends solid and flat shapes to one growing mesh, with a fixed light worked out as each vertex
 * is made and stored in its colour. A shape computes its corners around its own centre, places
 * them in the mesh's space, appends them and then joins them by index into triangles. Several
 * shapes share the same lists, so indices count from the start of the whole mesh, not of the
 * shape. The ring shapes find neighbours by arithmetic on the order of appending, so their vertex
 * and triangle loops must change together. Taking the mesh empties the builder for the next one.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float c_pi = 3.14159265358979f;
}

// The light direction is kept at unit length because Shade reads its dot product with a unit
// normal as a cosine.
MeshBuilder::MeshBuilder(Vector3 toLight, float shadow) : m_ToLight(toLight.Normalized()), m_Shadow(shadow) {}

// Normals may come in at any length. With a shadow of 0.5, a face 60 degrees off the light has lit
// 0.5 and k 0.75, so a red of 0.8 becomes 0.6. Alpha is left alone.
Color MeshBuilder::Shade(Color c, Vector3 normal) const {
    const float lit = std::max(0.0f, Vector3::Dot(normal.Normalized(), m_ToLight));
    const float k = m_Shadow + (1.0f - m_Shadow) * lit;
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// Position and colour go in together, which keeps the two lists the same length; the returned
// index is what Triangle expects.
int MeshBuilder::Add(Vector3 position, Color color) {
    m_Mesh.vertices.push_back(position);
    m_Mesh.colors.push_back(color);
    return static_cast<int>(m_Mesh.vertices.size()) - 1;
}

void MeshBuilder::Triangle(int a, int b, int c) {
    m_Mesh.triangles.insert(m_Mesh.triangles.end(), {a, b, c});
}

void MeshBuilder::Box(Vector3 center, Vector3 size, Color color, Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two edge directions.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    // Corners are not shared between faces, since each face has one flat colour: 24 vertices and
    // 12 triangles. A size of (2, 4, 6) puts the +x face at x = 1, spanning y from -2 to 2 and z
    // from -3 to 3.
    for (const auto& f : faces) {
        const Vector3 n = rotation * f[0];
        const Color c = Shade(color, n);
        const Vector3 base = Vector3::Scale(f[0], h);
        const Vector3 u = Vector3::Scale(f[1], h), v = Vector3::Scale(f[2], h);
        const int a = Add(center + rotation * (base - u - v), c);
        const int b = Add(center + rotation * (base + u - v), c);
        const int d = Add(center + rotation * (base + u + v), c);
        const int e = Add(center + rotation * (base - u + v), c);
        Triangle(a, b, d);
        Triangle(a, d, e);
    }
}

void MeshBuilder::Ellipsoid(Vector3 center, Vector3 size, Color color, Quaternion rotation, int segments,
                            int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    const Vector3 r = size * 0.5f;
    const int first = static_cast<int>(m_Mesh.vertices.size());
    // Rows run from the +y pole to the -y pole, both included, so there are rings + 1 of them: 70
    // vertices for 10 segments and 6 rings.
    for (int i = 0; i <= rings; ++i) {
        const float phi = c_pi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < segments; ++j) {
            const float theta = 2.0f * c_pi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 unit(std::sin(phi) * std::cos(theta), std::cos(phi),
                               std::sin(phi) * std::sin(theta));
            const Vector3 local = Vector3::Scale(unit, r);
            // The surface normal of an ellipsoid: the unit direction divided by the radii.
            const Vector3 normal(unit.x / std::max(r.x, 1e-4f), unit.y / std::max(r.y, 1e-4f),
                                 unit.z / std::max(r.z, 1e-4f));
            Add(center + rotation * local, Shade(color, rotation * normal));
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // The modulo closes the seam: with 10 segments, i = 1 and j = 9 give a = first + 19
            // and b = first + 10, and the row below is 10 further on.
            const int a = first + i * segments + j, b = first + i * segments + (j + 1) % segments;
            const int c = a + segments, d = b + segments;
            Triangle(a, c, b);
            Triangle(b, c, d);
        }
}

void MeshBuilder::Frustum(Vector3 center, Vector3 size, float bottom, float top, Color color,
                          Quaternion rotation, int segments, bool caps) {
    segments = std::max(3, segments);
    const float across = std::max(size.x, size.z);
    // Only the ratio of x to z counts here: a size.x of 4 and size.z of 2 give 1 and 0.5. Two zero
    // sizes leave the section round.
    const float sx = across > 0 ? size.x / across : 1.0f, sz = across > 0 ? size.z / across : 1.0f;
    const float hy = size.y * 0.5f;
    // The y part of the side's normal: a bottom radius of 1, a top of 0 and a height of 2 give
    // 0.5, tilting it upward.
    const float slope = size.y > 0 ? (bottom - top) / size.y : 0.0f;
    const int first = static_cast<int>(m_Mesh.vertices.size());
    for (int ring = 0; ring < 2; ++ring) {
        const float radius = ring == 0 ? bottom : top;
        const float y = ring == 0 ? -hy : hy;
        for (int j = 0; j < segments; ++j) {
            const float theta = 2.0f * c_pi * static_cast<float>(j) / static_cast<float>(segments);
            const float cx = std::cos(theta), cz = std::sin(theta);
            const Vector3 local(cx * radius * sx, y, cz * radius * sz);
            Add(center + rotation * local, Shade(color, rotation * Vector3(cx, slope, cz)));
        }
    }
    // A side meeting in a point (a cone) is one triangle, not two of which one has no area.
    for (int j = 0; j < segments; ++j) {
        const int a = first + j, b = first + (j + 1) % segments;
        // This triangle has its edge on the bottom ring, the next one on the top ring, so each is
        // dropped when its own ring is a point and the other is not.
        if (bottom > 0 || top <= 0) Triangle(a, b + segments, b);
        if (top > 0 || bottom <= 0) Triangle(a, a + segments, b + segments);
    }
    // Caps, each with its own flat colour.
    for (int ring = 0; ring < 2 && caps; ++ring) {
        const float radius = ring == 0 ? bottom : top;
        if (radius <= 0) continue;
        const float y = ring == 0 ? -hy : hy;
        const Color c = Shade(color, rotation * Vector3(0, ring == 0 ? -1.0f : 1.0f, 0));
        // The cap gets its own centre and rim instead of reusing the side's ring, whose vertices
        // already hold the side's shading.
        const int mid = Add(center + rotation * Vector3(0, y, 0), c);
        const int rim = static_cast<int>(m_Mesh.vertices.size());
        for (int j = 0; j < segments; ++j) {
            const float theta = 2.0f * c_pi * static_cast<float>(j) / static_cast<float>(segments);
            Add(center + rotation * Vector3(std::cos(theta) * radius * sx, y, std::sin(theta) * radius * sz),
                c);
        }
        for (int j = 0; j < segments; ++j) Triangle(mid, rim + j, rim + (j + 1) % segments);
    }
}

void MeshBuilder::Quad(Vector3 center, float width, float depth, Color color, Quaternion rotation,
                       bool upright) {
    const float hw = width * 0.5f, hd = depth * 0.5f;
    const Vector3 n = rotation * (upright ? Vector3(0, 0, -1) : Vector3(0, 1, 0));
    const Color c = Shade(color, n);
    auto at = [&](float a, float b) {
        return center + rotation * (upright ? Vector3(a, b, 0) : Vector3(a, 0, b));
    };
    const int a = Add(at(-hw, -hd), c), b = Add(at(hw, -hd), c), d = Add(at(hw, hd), c),
              e = Add(at(-hw, hd), c);
    Triangle(a, b, d);
    Triangle(a, d, e);
}

// The two colours are stored as given, without Shade, so the light does not affect a disc.
void MeshBuilder::Disc(Vector3 center, float radius, Color inner, Color outer, int segments) {
    segments = std::max(3, segments);
    const int mid = Add(center, inner);
    for (int j = 0; j < segments; ++j) {
        const float theta = 2.0f * c_pi * static_cast<float>(j) / static_cast<float>(segments);
        Add(center + Vector3(std::cos(theta) * radius, 0, std::sin(theta) * radius), outer);
    }
    for (int j = 0; j < segments; ++j) Triangle(mid, mid + 1 + (j + 1) % segments, mid + 1 + j);
}

Mesh MeshBuilder::Take() {
    Mesh out = std::move(m_Mesh);
    // A moved-from mesh has no guaranteed contents, so a fresh one is assigned; the next shape's
    // indices then start at 0 again.
    m_Mesh = Mesh();
    return out;
}

}  // namespace engine
