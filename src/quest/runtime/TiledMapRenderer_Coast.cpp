/*
 * Draws the surf as a white, partly clear copy of the base ground layer. Create clones that
 * layer's object once; at each window change UpdateUV has WriteCoastMesh rebuild the copy from the
 * ground mesh, which must already hold the new window. The tile index in the ground's uv2 picks a
 * row of corner directions, and a corner with a direction becomes partly opaque.
 */
#include "quest/runtime/TiledMapRenderer_Coast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void TiledMapRenderer_Coast::Create(engine::GameObject* layer_obj, float ofs_y) {
    if (!layer_obj) return;
    auto* copy = engine::GameObject::Create("Coast", transform());
    // The layer's world pose becomes a local one, which agrees only while the parents are unmoved,
    // so this comes before the first UpdateMap.
    copy->transform()->SetLocalPosition(layer_obj->transform()->position() +
                                        engine::Vector3{0.0f, ofs_y, 0.0f});
    copy->transform()->SetLocalRotation(layer_obj->transform()->rotation());
    auto* filter = copy->AddComponent<engine::MeshFilter>();
    if (auto* base = layer_obj->GetComponent<engine::MeshFilter>(); base && base->mesh)
        filter->mesh = std::make_shared<engine::Mesh>(*base->mesh);
    else
        filter->mesh = std::make_shared<engine::Mesh>();
    copy->AddComponent<engine::MeshRenderer>()->material = material;
    m_MeshFilter = filter;
    // Converts pixels in place, 16 becoming 0.015625, so Create is to run once per component,
    // after the offset is set.
    uvOffset = uvOffset * kUvUnit;
}

void TiledMapRenderer_Coast::CornerDirections(int k, engine::Vector2 out[4]) {
    struct Row {
        int k;
        float d[8];
    };
    static const Row c_rows[] = {
        {0, {0, 1, -1, 1, 0, 0, -1, 0}},   {1, {0, 1, 0, 1, 0, 0, 0, 0}},
        {2, {1, 1, 0, 1, 1, 0, 0, 0}},     {3, {1, 0, 0, 0, 1, -1, 0, -1}},
        {4, {0, 0, -1, 0, 0, -1, -1, -1}}, {32, {0, 0, -1, 0, 0, 0, -1, 0}},
        {34, {1, 0, 0, 0, 1, 0, 0, 0}},    {35, {1, 1, 0, 1, 1, 0, 0, 0}},
        {36, {0, 1, -1, 1, 0, 0, -1, 0}},  {64, {0, 0, -1, 0, 0, -1, -1, -1}},
        {65, {0, 0, 0, 0, 0, -1, 0, -1}},  {66, {1, 0, 0, 0, 1, -1, 0, -1}},
    };
    // Tiles without a row keep zeros and so show no surf. Tile 32 gets (-1, 0) at both right
    // corners: alpha 0.55 there, fading to 0 at the left edge.
    for (int i = 0; i < 4; ++i) out[i] = {0.0f, 0.0f};
    for (const Row& row : c_rows)
        if (row.k == k)
            for (int i = 0; i < 4; ++i) out[i] = {row.d[2 * i], row.d[2 * i + 1]};
}

void TiledMapRenderer_Coast::WriteCoastMesh(const engine::Mesh& base, engine::Vector2 offset,
                                            engine::Mesh& coast) {
    const std::size_t count = base.vertices.size();
    coast.vertices = base.vertices;
    coast.uv.resize(count);
    coast.uv2.resize(count);
    coast.colors.resize(count);
    // The triangles don't change between windows, so they are copied only when the count differs.
    if (coast.triangles.size() != base.triangles.size()) coast.triangles = base.triangles;
    for (std::size_t q = 0; 4 * q + 3 < count; ++q) {
        for (std::size_t i = 4 * q; i < 4 * q + 4; ++i)
            coast.uv[i] = (i < base.uv.size() ? base.uv[i] : engine::Vector2{}) * 2.0f + offset;
        // A blank cell also reads as tile 0, which has a row, but its collapsed quad draws
        // nothing.
        const int k = 4 * q < base.uv2.size() ? static_cast<int>(base.uv2[4 * q].x) : 0;
        CornerDirections(k, &coast.uv2[4 * q]);
        // Our materials have no shader that reads uv2: the surf is drawn as vertex colours, white
        // at the corners that face the sea and clear elsewhere.
        for (std::size_t i = 4 * q; i < 4 * q + 4; ++i)
            coast.colors[i] = {1.0f, 1.0f, 1.0f,
                               coast.uv2[i].x != 0.0f || coast.uv2[i].y != 0.0f ? kSurfAlpha : 0.0f};
    }
}

void TiledMapRenderer_Coast::UpdateUV(const engine::Mesh& base_mesh) {
    engine::MeshFilter* filter = m_MeshFilter.Get();
    if (!filter || !filter->mesh) return;
    WriteCoastMesh(base_mesh, uvOffset, *filter->mesh);
}
