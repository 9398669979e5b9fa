/*
 * Draws a tile map as one mesh per layer over a 48x48-cell window that follows the camera. Create
 * requests the tile set pictures and builds an object for each layer that is not ignored;
 * UpdateMap is then called with the camera's cell. It draws nothing until all pictures have
 * arrived, then rewrites the meshes whenever the window origin changes and passes the "Terrain00"
 * mesh on to the coast. m_Image runs parallel to the map's tile sets, and m_Center remembers the
 * window last drawn.
 */
#include "quest/runtime/TiledMapRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "net/TextureLoadMgr.h"
#include "quest/runtime/TiledMapRenderer_Coast.h"

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The material is copied because Init sets this picture as its main texture; a shared one would
// end up with the last picture loaded. A refused name leaves m_LoadID at -1, which IsLoadError
// reports.
TiledMapRenderer::Image::Image(const std::string& path, const engine::Material& mat)
    : material(std::make_shared<engine::Material>(mat)) {
    if (const std::optional<std::string> name = TiledMapData::ReducedFileName(path))
        m_LoadID = TextureLoadMgr::LoadReq(std::string(TEX_PATH) + *name + ".png");
    else
        engine::Log::Error("TiledMap: tile set picture \"" + path + "\" names no file");
}

void TiledMapRenderer::Image::ExecLoad() {
    if (m_IsLoaded || m_LoadID < 0 || !TextureLoadMgr::isLoaded(m_LoadID)) return;
    if (std::shared_ptr<engine::Texture> tex = TextureLoadMgr::GetTexture(m_LoadID)) {
        Init(std::move(tex));
        m_IsLoaded = true;
    }
}

void TiledMapRenderer::Image::Init(std::shared_ptr<engine::Texture> tex) {
    texture = std::move(tex);
    invWidth = 1.0f / static_cast<float>(std::max(texture->GetWidth(), 1));
    invHeight = 1.0f / static_cast<float>(std::max(texture->GetHeight(), 1));
    material->mainTexture = texture;
}

std::shared_ptr<engine::Mesh> TiledMapRenderer::MakeQuadMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    const int quads = BLOCK_NUM * BLOCK_NUM;
    // Quads share no vertices, since neighbouring cells need different picture coordinates. All
    // corners start at the origin, so nothing shows until WriteLayerMesh places them.
    mesh->vertices.assign(static_cast<std::size_t>(quads) * 4, engine::Vector3{});
    mesh->uv.assign(mesh->vertices.size(), engine::Vector2{});
    mesh->uv2.assign(mesh->vertices.size(), engine::Vector2{});
    mesh->triangles.reserve(static_cast<std::size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        const int v = q * 4;
        for (int i : {v + 2, v + 1, v, v + 1, v + 2, v + 3}) mesh->triangles.push_back(i);
    }
    return mesh;
}

engine::Result<void> TiledMapRenderer::Create(const TiledMapData& data) {
    const TiledMapData::Layer* base = nullptr;
    if (data.GetLayer("Terrain00", base) < 0)
        return engine::Result<void>::Fail("TiledMap: the map has no layer \"Terrain00\"");
    if (!quad48x48) quad48x48 = MakeQuadMesh();
    const engine::Material none;
    // One image per tile set, in the same order, because CreateLayer uses the index from
    // GetTileSet to pick from m_Image.
    for (const TiledMapData::TileSet& set : data.GetTileSets()) {
        const std::shared_ptr<engine::Material>& mat =
            Contains(animationTileSet, set.name) ? materialAnim : material;
        m_Image.push_back(std::make_unique<Image>(set.image.source, mat ? *mat : none));
    }
    m_LayerParent = engine::GameObject::Create("Layer", transform());
    const auto& layers = data.GetLayers();
    // The height comes from the index in the map, so an ignored layer leaves its gap: map layer 3
    // lies at 0.3 even when layer 2 is skipped.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (Contains(ignoreLayer, layers[i].name)) continue;
        m_LayerObject.push_back(
            CreateLayer(m_LayerParent->transform(), data, layers[i], static_cast<float>(i) * 0.1f));
        if (m_Layer00 < 0 && layers[i].name == "Terrain00")
            m_Layer00 = static_cast<int>(m_LayerObject.size()) - 1;
    }
    if (m_Layer00 >= 0) {
        auto* coast = engine::GameObject::Create("Coast01", m_LayerParent->transform());
        m_Coast01 = coast->AddComponent<TiledMapRenderer_Coast>();
        // Untextured white unless set: the surf shows as the coast mesh's vertex colours.
        m_Coast01->material = coastMaterial ? coastMaterial : std::make_shared<engine::Material>();
        m_Coast01->uvOffset = coastUvOffset;
        m_Coast01->Create(m_LayerObject[static_cast<std::size_t>(m_Layer00)].object.Get(), kCoastLift);
    }
    // Window origins are multiples of 16, so -1 matches none and the next UpdateMap with loaded
    // pictures draws.
    m_Center = {-1, -1};
    engine::Log::Info("TiledMap Create");
    return engine::Result<void>::Ok();
}

TiledMapRenderer::LayerObject TiledMapRenderer::CreateLayer(engine::Transform* parent,
                                                            const TiledMapData& data,
                                                            const TiledMapData::Layer& layer, float py) {
    LayerObject out;
    out.mesh = std::make_shared<engine::Mesh>(*quad48x48);
    // The whole layer takes the picture of its first drawn cell's tile set.
    std::size_t image = 0;
    for (std::uint32_t v : layer.dataBin) {
        if (v == 0) continue;
        const TiledMapData::TileSet* set = nullptr;
        const int index = data.GetTileSet(v, set);
        if (index >= 0) {
            image = static_cast<std::size_t>(index);
            break;
        }
    }
    if (image < m_Image.size()) out.image = m_Image[image].get();
    // UpdateMap finds the layer again by this name.
    auto* go = engine::GameObject::Create(layer.name, parent);
    go->transform()->SetLocalPosition(Contains(offsetLayer, layer.name) ? engine::Vector3{0.5f, py, -0.5f}
                                                                        : engine::Vector3{0.0f, py, 0.0f});
    // Lays the upright XY quads flat, so map rows run along world z, matching the parent position
    // UpdateMap sets.
    go->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    go->AddComponent<engine::MeshFilter>()->mesh = out.mesh;
    go->AddComponent<engine::MeshRenderer>()->material = out.image ? out.image->material : nullptr;
    out.object = go;
    return out;
}

bool TiledMapRenderer::IsLoadTexture() {
    bool all = true;
    // No early exit: ExecLoad must run for each image, even after one is found unloaded.
    for (auto& image : m_Image) {
        image->ExecLoad();
        all = all && image->IsLoaded();
    }
    return all;
}

// Tells a waiting caller to give up, since UpdateMap draws nothing while one image is missing.
bool TiledMapRenderer::IsLoadError() const {
    for (const auto& image : m_Image)
        if (!image->IsLoaded() && (image->m_LoadID < 0 || TextureLoadMgr::isError(image->m_LoadID)))
            return true;
    return false;
}

// Cell 37 is in the block starting at 32, so the window starts at 16 and covers 16 to 63. For
// non-negative cells at least 16 cells remain on either side of the camera.
QuestVector2Int TiledMapRenderer::WindowOrigin(int x, int y) {
    return {x / BLOCK_OFFSET * BLOCK_OFFSET - BLOCK_OFFSET, y / BLOCK_OFFSET * BLOCK_OFFSET - BLOCK_OFFSET};
}

void TiledMapRenderer::UpdateMap(const TiledMapData& data, int x, int y) {
    // Checked before m_Center is stored; otherwise a window asked for during loading would count
    // as drawn and stay blank.
    if (!IsLoadTexture()) return;
    const QuestVector2Int origin = WindowOrigin(x, y);
    if (origin == m_Center) return;
    m_Center = origin;
    if (m_LayerParent)
        m_LayerParent->transform()->SetPosition(
            {static_cast<float>(origin.x), 0.0f, static_cast<float>(origin.y)});
    for (LayerObject& obj : m_LayerObject) {
        engine::GameObject* go = obj.object.Get();
        if (!go) continue;
        const TiledMapData::Layer* layer = nullptr;
        if (data.GetLayer(go->GetName(), layer) < 0) continue;
        UpdateUV(data, *layer, obj, origin.x, origin.y);
    }
    // Comes after the loop, because the coast copies the ground mesh just rewritten.
    if (m_Layer00 >= 0 && m_Coast01)
        m_Coast01->UpdateUV(*m_LayerObject[static_cast<std::size_t>(m_Layer00)].mesh);
    engine::Log::Info("Update Map");
}

void TiledMapRenderer::UpdateUV(const TiledMapData& data, const TiledMapData::Layer& layer,
                                LayerObject& layer_obj, int mx, int my) {
    if (!layer_obj.image || !layer_obj.mesh) return;
    WriteLayerMesh(data, layer, *layer_obj.image, mx, my, *layer_obj.mesh);
}

void TiledMapRenderer::WriteLayerMesh(const TiledMapData& data, const TiledMapData::Layer& layer,
                                      const Image& image, int mx, int my, engine::Mesh& mesh) {
    using engine::Vector2;
    using engine::Vector3;
    const std::size_t count = mesh.vertices.size();
    mesh.uv.resize(count);
    mesh.uv2.resize(count);
    const int W = image.texture ? image.texture->GetWidth() : 0;
    for (std::size_t q = 0; 4 * q + 3 < count; ++q) {
        const int a = static_cast<int>(q % BLOCK_NUM);
        const int r = static_cast<int>(q / BLOCK_NUM);
        Vector3* v = &mesh.vertices[4 * q];
        Vector2* uv = &mesh.uv[4 * q];
        Vector2* uv2 = &mesh.uv2[4 * q];
        std::uint32_t gid = 0, flip = 0;
        const TiledMapData::TileSet* set = nullptr;
        if (!layer.GetGIDFlip(mx + a, my + r, gid, flip) || gid == 0 || data.GetTileSet(gid, set) < 0 ||
            W <= 0) {
            // The four corners collapse to one point for such a cell, so its quad has no area
            // while the triangle list stays unchanged.
            for (int i = 0; i < 4; ++i) v[i] = {}, uv[i] = {}, uv2[i] = {};
            continue;
        }
        const float fa = static_cast<float>(a), fr = static_cast<float>(r);
        v[0] = {fa - 0.5f, fr - 0.5f, 0.0f};
        v[1] = {fa + 0.5f, fr - 0.5f, 0.0f};
        v[2] = {fa - 0.5f, fr + 0.5f, 0.0f};
        v[3] = {fa + 0.5f, fr + 0.5f, 0.0f};
        const std::int64_t t = static_cast<std::int64_t>(gid) - set->firstGID;
        const std::int64_t step = set->tileWidth + set->spacing;
        // The tiles are treated as one long strip that wraps at the picture width, which must be a
        // whole number of steps. With 16-pixel tiles, no spacing and a 256-pixel width, tile 35
        // starts at 560: cx is 560 % 256 = 48 and the row is 2.
        const std::int64_t cx = t * step % W;
        const std::int64_t ry = t * step / W;
        const float x = image.invWidth * static_cast<float>(cx + set->margin);
        // Picture v runs upward while tile rows count from the top, hence the subtraction; the
        // last term moves to the tile's lower edge. Row 2 of 16-pixel tiles in a 256-pixel-high
        // picture gives 1 - 32/256 - 16/256 = 0.8125.
        const float y =
            1.0f - image.invHeight * static_cast<float>(set->margin + (set->tileHeight + set->spacing) * ry) -
            image.invHeight * static_cast<float>(set->tileHeight);
        const float w = static_cast<float>(set->tileWidth) * image.invWidth;
        const float h = static_cast<float>(set->tileHeight) * image.invHeight;
        uv[0] = {x, y};
        uv[1] = {x + w, y};
        uv[2] = {x, y + h};
        uv[3] = {x + w, y + h};
        // The tile index, read back by the coast from the first corner to choose the shore.
        for (int i = 0; i < 4; ++i) uv2[i] = {static_cast<float>(t), 0.0f};
        // The diagonal swap has to come first, as the TMX format defines. Diagonal plus horizontal
        // turns the tile 90 degrees clockwise: the picture's top-left corner ends up at the quad's
        // top-right.
        if (flip & TiledMapData::FLIPPED_DIAGONALLY_FLAG) std::swap(uv[0], uv[3]);
        if (flip & TiledMapData::FLIPPED_VERTICALLY_FLAG) std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);
        if (flip & TiledMapData::FLIPPED_HORIZONTALLY_FLAG) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    }
}
