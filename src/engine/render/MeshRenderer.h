#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;
    std::shared_ptr<Mesh> mesh;

    FIELDS(mesh)
};

// Draws the object's mesh as textured, vertex-coloured triangles, farther triangles first, cut at
// the camera's near plane and faded into the scene's fog (reckoned per vertex).
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer();
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    std::shared_ptr<Material> material;

    FIELDS(material, sortingOrder)

    float ViewDepth(const RenderView& view) const override;
    void Draw(const RenderView& view) override;

    // Draws made again from the kept vertices; and switching the keeping off (every draw made afresh).
    static int64_t ReusedDrawsForTesting();
    static void SetReuseForTesting(bool on);
    // The order triangles of these depths are drawn in (positions in the list), farther first.
    static std::vector<size_t> DrawOrderForTesting(const std::vector<float>& depths);

private:
    // The last drawn vertices per camera, kept while nothing they were made from changes.
    struct Kept;
    mutable std::unique_ptr<Kept> m_Kept;
};

}  // namespace engine
