// Quest maps: reading the largest demo map (64 x 64 cells, six layers, seven external tile sets),
// and drawing its map view (every drawn layer's 48 x 48 window, the coast and the sea) at the
// default window size through the quest camera.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "quest/runtime/TiledMapRenderer_Coast.h"

namespace {

std::string ReadSource(const std::string& relative) {
    return bench::ReadFile(bench::SourceRoot() / relative);
}

const char* const kLargestMap = "devdata/maps/Tmx/0048_quest.tmx";

void BM_LoadMap64x64(benchmark::State& state) {
    // Read once ahead of the loop, so the timing covers parsing and building the map but not the
    // disk.
    const std::string tmx = ReadSource(kLargestMap);
    for (auto _ : state) {
        TiledMapData map;
        if (!map.LoadXml(tmx, kLargestMap)) state.SkipWithError("the map did not read");
        benchmark::DoNotOptimize(map.GetLayers().data());
    }
    state.SetLabel("64x64, 6 layers, 7 tile sets");
}
BENCHMARK(BM_LoadMap64x64)->Unit(benchmark::kMillisecond);

void BM_DrawMapView(benchmark::State& state) {
    OffscreenWorld world(540, 960);
    TiledMapData map;
    if (!map.LoadXml(ReadSource(kLargestMap), kLargestMap))
        return state.SkipWithError("the map did not read");

    // The renderer's layer objects, with the tile set pictures given at once instead of downloaded.
    std::vector<std::unique_ptr<TiledMapRenderer::Image>> images;
    // One image per tile set, pushed in the map's own order: the index that GetTileSet returns
    // below is used directly to pick from images.
    for (const TiledMapData::TileSet& set : map.GetTileSets()) {
        auto image = std::make_unique<TiledMapRenderer::Image>(engine::Material{});
        const auto name = TiledMapData::ReducedFileName(set.image.source);
        auto tex =
            engine::Texture::FromImage(ReadSource("devdata/maps/Tileset/" + name.value_or("") + ".png"));
        if (!tex) return state.SkipWithError("no tile set picture");
        image->Init(tex.Value());
        images.push_back(std::move(image));
    }
    // Cell (32, 32) is the middle of the 64 x 64 map, and the camera below is set up on the same
    // spot, so the window built here is the part in view.
    const QuestVector2Int origin = TiledMapRenderer::WindowOrigin(32, 32);
    auto* parent = engine::GameObject::Create("Layer");
    // Map y becomes world z; height is left for stacking the layers.
    parent->transform()->SetPosition({static_cast<float>(origin.x), 0, static_cast<float>(origin.y)});
    TiledMapRenderer defaults;
    std::shared_ptr<engine::Mesh> ground;
    for (std::size_t i = 0; i < map.GetLayers().size(); ++i) {
        const TiledMapData::Layer& layer = map.GetLayers()[i];
        // Ignored layers still count in i, so a drawn layer keeps the height of its place in the
        // map: layer 3 lies at 0.3 even if layer 2 was skipped.
        if (std::find(defaults.ignoreLayer.begin(), defaults.ignoreLayer.end(), layer.name) !=
            defaults.ignoreLayer.end())
            continue;
        // A layer is drawn with one material, so the first cell that resolves to a tile set
        // decides the picture for the whole layer. With cells 0, 0, v the two zeros give -1 and v
        // decides; a layer without such a cell stays with set 0.
        std::size_t pick = 0;
        for (std::uint32_t v : layer.dataBin) {
            const TiledMapData::TileSet* set = nullptr;
            const int index = v ? map.GetTileSet(v, set) : -1;
            if (index >= 0) {
                pick = static_cast<std::size_t>(index);
                break;
            }
        }
        auto mesh = TiledMapRenderer::MakeQuadMesh();
        TiledMapRenderer::WriteLayerMesh(map, layer, *images[pick], origin.x, origin.y, *mesh);
        auto* go = engine::GameObject::Create(layer.name, parent->transform());
        // Each layer lies 0.1 above the one before, and the turn of 90 degrees about x lays its
        // upright mesh flat on the ground.
        go->transform()->SetLocalPosition({0.5f, static_cast<float>(i) * 0.1f, -0.5f});
        go->transform()->SetLocalEulerAngles({90, 0, 0});
        go->AddComponent<engine::MeshFilter>()->mesh = mesh;
        go->AddComponent<engine::MeshRenderer>()->material = images[pick]->material;
        // The coast is derived from this mesh, so the map must have a drawn layer of this name
        // before WriteCoastMesh is reached.
        if (layer.name == "Terrain00") ground = mesh;
    }
    auto coastMesh = std::make_shared<engine::Mesh>();
    TiledMapRenderer_Coast::WriteCoastMesh(*ground, {}, *coastMesh);
    auto* coast = engine::GameObject::Create("Coast", parent->transform());
    // A height of 0.15 puts the coast between layer 1 at 0.1 and layer 2 at 0.2.
    coast->transform()->SetLocalPosition({0.5f, 0.15f, -0.5f});
    coast->transform()->SetLocalEulerAngles({90, 0, 0});
    coast->AddComponent<engine::MeshFilter>()->mesh = coastMesh;
    coast->AddComponent<engine::MeshRenderer>()->material = std::make_shared<engine::Material>();

    auto* camObject = engine::GameObject::Create("QuestCamera");
    camObject->AddComponent<engine::Camera>();
    camObject->AddComponent<QuestCamera>()->Init({32, 0, 32}, 0.2f);
    QuestSea::CreateDefault(camObject);
    // One untimed step runs the new objects' first frame. The loop then only renders and never
    // steps the app, so the iterations draw the same unchanged scene.
    world.app->Step();
    for (auto _ : state) world.presentation->Render().Render();
    state.SetLabel("540x960");
}
BENCHMARK(BM_DrawMapView)->Unit(benchmark::kMillisecond);

}  // namespace
