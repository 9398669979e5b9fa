#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "quest/runtime/QuestVector2Int.h"
#include "quest/runtime/TiledMapData.h"

namespace engine {
class GameObject;
class Texture;
class Transform;
}  // namespace engine

class TiledMapRenderer_Coast;

// Draws a tile map as one 48x48-cell mesh per drawn layer, a window that moves in 16-cell steps
// with the camera, plus the coast copy of "Terrain00".
class TiledMapRenderer : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(TiledMapRenderer)
public:
    static constexpr const char* TEX_PATH = "Tileset/";
    static constexpr int BLOCK_NUM = 48;
    static constexpr int BLOCK_OFFSET = 16;
    static constexpr const char* BLOCK_NAME = "Block_{0}x{1}";
    // The coast lies this far above the base ground layer, below the next layer.
    static constexpr float kCoastLift = 0.05f;

    // One tile set picture and the material that draws it.
    class Image {
    public:
        // Requests TEX_PATH + the reduced file name of `path` + ".png"; an unsafe name is never
        // requested and the image never loads.
        Image(const std::string& path, const engine::Material& mat);
        // An image whose picture is given with Init (tests, tools).
        explicit Image(const engine::Material& mat) : material(std::make_shared<engine::Material>(mat)) {}
        // Takes the picture once its file arrived.
        void ExecLoad();
        void Init(std::shared_ptr<engine::Texture> tex);
        bool IsLoaded() const { return m_IsLoaded; }

        std::shared_ptr<engine::Texture> texture;
        std::shared_ptr<engine::Material> material;
        float invWidth = 0.0f;
        float invHeight = 0.0f;
        int m_LoadID = -1;
        bool m_IsLoaded = false;
    };

    struct LayerObject {
        engine::Ref<engine::GameObject> object;
        std::shared_ptr<engine::Mesh> mesh;
        Image* image = nullptr;
    };

    // Settings, as a template gives them. Without a mesh the 48x48 quad mesh is built.
    std::shared_ptr<engine::Mesh> quad48x48;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> materialAnim;
    // The coast object's settings (its material and its offset in pixels of a 1024-pixel picture).
    std::shared_ptr<engine::Material> coastMaterial;
    engine::Vector2 coastUvOffset{0.0f, 0.0f};
    std::vector<std::string> animationTileSet{"animc_001"};
    std::vector<std::string> ignoreLayer{"__Encounter", "__UniqueCollision", "Motif", "Ward"};
    std::vector<std::string> offsetLayer{"Terrain00", "Terrain01", "Terrain02",    "Terrain03",
                                         "Terrain04", "Terrain05", "Terrain06",    "Terrain07",
                                         "Terrain08", "Terrain09", "__TerrainAnim"};

    FIELDS(quad48x48, material, materialAnim, coastMaterial, coastUvOffset, animationTileSet, ignoreLayer,
           offsetLayer)

    // Fails, drawing nothing, when the map has no "Terrain00" layer to build the coast on.
    engine::Result<void> Create(const TiledMapData& data);
    bool IsLoadTexture();
    // True once a tile set picture can no longer arrive (refused name, failed download).
    bool IsLoadError() const;
    void UpdateMap(const TiledMapData& data, int x, int y);

    LayerObject CreateLayer(engine::Transform* parent, const TiledMapData& data,
                            const TiledMapData::Layer& layer, float py);
    void UpdateUV(const TiledMapData& data, const TiledMapData::Layer& layer, LayerObject& layer_obj, int mx,
                  int my);

    // The window origin for a camera cell: 16 cells before the start of its block.
    static QuestVector2Int WindowOrigin(int x, int y);
    // Rewrites `mesh` (vertices, uv, uv2) for the window at (mx, my), drawing with `image`'s sizes.
    static void WriteLayerMesh(const TiledMapData& data, const TiledMapData::Layer& layer, const Image& image,
                               int mx, int my, engine::Mesh& mesh);
    // 48 x 48 separate quads of four vertices, two triangles each.
    static std::shared_ptr<engine::Mesh> MakeQuadMesh();

    QuestVector2Int GetCenter() const { return m_Center; }
    const std::vector<LayerObject>& GetLayerObjects() const { return m_LayerObject; }
    TiledMapRenderer_Coast* GetCoast() const { return m_Coast01.Get(); }

private:
    std::vector<std::unique_ptr<Image>> m_Image;
    engine::Ref<engine::GameObject> m_LayerParent;
    int m_Layer00 = -1;
    std::vector<LayerObject> m_LayerObject;
    engine::Ref<TiledMapRenderer_Coast> m_Coast01;
    QuestVector2Int m_Center{-1, -1};
};
