/*
 * Loads materials and render textures from JSON text resources, each kind through its own cache
 * keyed by path. A repeated path gives the same shared object, so a change made through one holder
 * shows in the others. A failed load returns false, leaves out untouched and isn't cached, so the
 * next call reads the resource again.
 */
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

bool LoadAsset(std::string_view path, std::shared_ptr<Material>& out) {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<Material>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return out = it->second, true;
    std::optional<std::string> text = Resources::LoadText(key);
    // With exceptions off, malformed JSON gives a discarded node, so it fails the is_object test
    // just as missing text does.
    JsonNode node = text ? JsonNode::parse(*text, nullptr, false) : JsonNode();
    if (!node.is_object()) {
        Log::Error("Material: no material " + key);
        return false;
    }
    auto material = std::make_shared<Material>();
    material->name = key;
    template_detail::Build build;
    template_detail::ApplyFields(*material, node, build, key);
    // Field errors only warn: the material is still cached and returned.
    for (auto& e : build.errors) Log::Warning("Material: " + e);
    cache->emplace(key, material);
    out = material;
    return true;
}

bool LoadAsset(std::string_view path, std::shared_ptr<RenderTexture>& out) {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<RenderTexture>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return out = it->second, true;
    std::optional<std::string> text = Resources::LoadText(key);
    JsonNode node = text ? JsonNode::parse(*text, nullptr, false) : JsonNode();
    auto intOf = [&node](const char* name) {
        if (!node.is_object()) return 0;
        auto it = node.find(name);
        // An absent or non-integer size becomes 0 and fails the range check below: 512 passes,
        // 512.0 doesn't.
        return it != node.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    int w = intOf("width");
    int h = intOf("height");
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        Log::Error("RenderTexture: no render texture " + key);
        return false;
    }
    out = std::make_shared<RenderTexture>(w, h);
    cache->emplace(key, out);
    return true;
}

}  // namespace engine
