#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Builds simple solid shapes into one mesh, shaded by a fixed light baked into the vertex colours
// (the renderer draws colours as given): a face turned to the light keeps its colour, one turned
// away darkens to `shadow` of it.
class MeshBuilder {
public:
    // Direction the light comes from (normalised here).
    explicit MeshBuilder(Vector3 toLight = Vector3(-0.45f, 0.8f, -0.4f), float shadow = 0.5f);

    // Shapes centred on `center`, sized by their full extents, turned by `rotation` about their centre.
    void Box(Vector3 center, Vector3 size, Color color, Quaternion rotation = Quaternion::identity);
    void Ellipsoid(Vector3 center, Vector3 size, Color color, Quaternion rotation = Quaternion::identity,
                   int segments = 10, int rings = 6);
    // A frustum along its local y: radius `bottom` at -size.y/2, `top` at +size.y/2 (0 for a cone),
    // x and z radii scaled by size.x and size.z over the larger of them; `caps` closes its ends.
    void Frustum(Vector3 center, Vector3 size, float bottom, float top, Color color,
                 Quaternion rotation = Quaternion::identity, int segments = 10, bool caps = true);
    // A flat quad in the plane of its local x and z (a floor), or of x and y when `upright`.
    void Quad(Vector3 center, float width, float depth, Color color,
              Quaternion rotation = Quaternion::identity, bool upright = false);
    // A flat disc in the x-z plane whose colour fades from `inner` at the centre to `outer` at the rim.
    void Disc(Vector3 center, float radius, Color inner, Color outer, int segments = 24);

    bool Empty() const { return m_Mesh.vertices.empty(); }
    const Mesh& Get() const { return m_Mesh; }
    Mesh Take();

private:
    Color Shade(Color c, Vector3 normal) const;
    int Add(Vector3 position, Color color);
    void Triangle(int a, int b, int c);

    Mesh m_Mesh;
    Vector3 m_ToLight;
    float m_Shadow;
};

}  // namespace engine
