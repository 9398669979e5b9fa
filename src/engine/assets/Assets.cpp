/*
 * Loads textures and sprites by path and keeps them in a process-wide cache, so later calls return
 * the same object. LoadSprite gets its picture through LoadTexture, then applies the side file if
 * there is one. Failures are not cached: each new call for a bad path searches and logs again.
 */
#include "engine/assets/Assets.h"

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {

namespace {
// Keys are the paths as asked for, so "UI/frame" and "UI/frame.png" are two entries even when they
// reach the same file.
struct Cache {
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// On false some of out may already be written, so callers use it only after true.
bool ReadFloats(const JsonNode& node, float* out, size_t n) {
    if (!node.is_array() || node.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!node[i].is_number()) return false;
        out[i] = node[i].get<float>();
    }
    return true;
}
}  // namespace

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    auto& cache = TheCache().textures;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    for (const char* ext : {".png", ".jpg", ""}) {
        std::optional<std::string> bytes = Resources::LoadText(key + ext);
        if (!bytes) continue;
        Result<std::shared_ptr<Texture>> texture = Texture::FromImage(*bytes);
        // A file that exists but does not decode ends the search; a broken .png does not fall
        // through to the .jpg.
        if (!texture) {
            Log::Error("Assets: " + key + ext + " is not a picture: " + texture.Error());
            return nullptr;
        }
        cache.emplace(key, *texture);
        return *texture;
    }
    Log::Error("Assets: no picture " + key);
    return nullptr;
}

std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view path) {
    auto& cache = TheCache().sprites;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto texture = LoadTexture(path);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(
        texture,
        Rect(0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())),
        Vector2(0.5f, 0.5f));
    if (std::optional<std::string> side = Resources::LoadText(key + ".sprite.json")) {
        JsonNode node = JsonNode::parse(*side, nullptr, false);
        if (!node.is_object()) {
            Log::Warning("Assets: " + key + ".sprite.json is not a JSON object");
        } else {
            float v[4];
            // A field that is missing or has the wrong shape keeps its default without a log line.
            // The checks run one by one, so a bad "border" does not stop a valid "pivot".
            if (auto it = node.find("border"); it != node.end() && ReadFloats(*it, v, 4))
                sprite->border = Vector4(v[0], v[1], v[2], v[3]);
            if (auto it = node.find("rect"); it != node.end() && ReadFloats(*it, v, 4))
                sprite->rect = Rect(v[0], v[1], v[2], v[3]);
            if (auto it = node.find("pivot"); it != node.end() && ReadFloats(*it, v, 2))
                sprite->pivot = Vector2(v[0], v[1]);
            if (auto it = node.find("pixelsPerUnit"); it != node.end() && it->is_number())
                sprite->pixelsPerUnit = it->get<float>();
        }
    }
    // Also reached after a malformed side file, so that warning comes once per path until the
    // cache is cleared.
    cache.emplace(key, sprite);
    return sprite;
}

void Assets::ClearCache() {
    TheCache().textures.clear();
    TheCache().sprites.clear();
}

bool LoadAsset(std::string_view path, std::shared_ptr<Texture>& out) {
    out = Assets::LoadTexture(path);
    return out != nullptr;
}

bool LoadAsset(std::string_view path, std::shared_ptr<Sprite>& out) {
    out = Assets::LoadSprite(path);
    return out != nullptr;
}

}  // namespace engine
