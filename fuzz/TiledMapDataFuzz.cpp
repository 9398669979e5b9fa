// Arbitrary bytes as a TMX document, whose external tile sets are the same bytes read as TSX (so
// both readers see every input). A read map must answer every lookup without fault, and a
// layer's cells must be exactly width x height. Seeds: fuzz/corpus/TiledMapData.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/ServiceRegistry.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "rules/RulesServices.h"

// What the parsed data reaches of the game's rules finds their services.
static ServiceRegistry& s_Run = ServiceRegistry::StartRun({&RegisterRulesServices});

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TiledMapData map;
    auto result =
        map.LoadXml(text, "fuzz.tmx", [&](const std::string&) { return std::optional<std::string>(text); });
    if (!result) return 0;
    for (const TiledMapData::Layer& layer : map.GetLayers()) {
        if (layer.dataBin.size() !=
            static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height))
            std::abort();
        std::uint32_t gid = 0, flip = 0;
        for (int y = -1; y <= layer.height; ++y)
            for (int x = -1; x <= layer.width; x += layer.width > 4 ? layer.width / 4 + 1 : 1) {
                layer.GetGID(x, y);
                if (layer.GetGIDFlip(x, y, gid, flip)) {
                    const TiledMapData::TileSet* set = nullptr;
                    map.GetTileSet(gid, set);
                }
            }
    }
    for (const TiledMapData::TileSet& set : map.GetTileSets()) {
        TiledMapData::ReducedFileName(set.source);
        TiledMapData::ReducedFileName(set.image.source);
    }
    if (!map.GetLayers().empty() && !map.GetTileSets().empty()) {
        const std::string layer = map.GetLayers().front().name;
        map.NormalizeLayer(layer, map.GetTileSets().front().name);
        // The renderer's mesh writing over the normalised cells, at a window that covers them.
        TiledMapRenderer::Image image{engine::Material{}};
        image.invWidth = image.invHeight = 1.0f / 64.0f;
        engine::Mesh mesh;
        mesh.vertices.resize(4 * 8);
        const TiledMapData::Layer* found = nullptr;
        if (map.GetLayer(layer, found) >= 0)
            TiledMapRenderer::WriteLayerMesh(map, *found, image, -2, -2, mesh);
    }
    return 0;
}
