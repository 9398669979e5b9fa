#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
}

// A second drawing of the base ground layer whose vertices carry, in uv2, the direction of the
// shore at each corner of the shore tiles; the coast material draws the surf from it.
class TiledMapRenderer_Coast : public engine::Behaviour {
    ENGINE_COMPONENT(TiledMapRenderer_Coast)
public:
    TiledMapRenderer_Coast() = default;
    TiledMapRenderer_Coast(const TiledMapRenderer_Coast&) = default;

    // 1 / 1024: the offset is given in pixels of a 1024-pixel picture.
    static constexpr float kUvUnit = 0.0009765625f;
    static constexpr float kSurfAlpha = 0.55f;

    std::shared_ptr<engine::Material> material;
    engine::Vector2 uvOffset{0.0f, 0.0f};

    FIELDS(material, uvOffset)

    // Copies the base layer's object as the child "Coast", drawn with the coast material.
    void Create(engine::GameObject* layer_obj, float ofs_y = 0.0f);
    void UpdateUV(const engine::Mesh& base_mesh);

    // The uv2 of a quad's four corners (bottom-left, bottom-right, top-left, top-right) for a
    // ground tile index.
    static void CornerDirections(int tileIndex, engine::Vector2 out[4]);
    // Rewrites `coast` from `base`.
    static void WriteCoastMesh(const engine::Mesh& base, engine::Vector2 uvOffset, engine::Mesh& coast);

    engine::MeshFilter* GetMeshFilter() const { return m_MeshFilter.Get(); }

private:
    engine::Ref<engine::MeshFilter> m_MeshFilter;
};
