#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a mesh is drawn with: a main texture, tinted by a colour, shifted and tiled.
struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Color color = Color::white;
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};
    // Named inputs of the material's shader ("_Line", "_CircleLimit").
    std::map<std::string, float> floats;
    // Named colour and texture inputs ("_col", "_Sampler"); renderers that know a name use it.
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    // The shader of an image effect, run on the CPU over the camera's picture (RGBA rows from
    // the top); none leaves the picture as it is.
    std::function<void(std::vector<std::uint8_t>& rgba, int width, int height, const Material& material)>
        shader;

    FIELDS(name, mainTexture, color, mainTextureOffset, mainTextureScale)

    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    void SetInt(const std::string& key, int value) { floats[key] = static_cast<float>(value); }
    float GetFloat(const std::string& key) const {
        auto it = floats.find(key);
        return it == floats.end() ? 0.0f : it->second;
    }
    int GetInt(const std::string& key) const { return static_cast<int>(GetFloat(key)); }
    bool HasProperty(const std::string& key) const { return floats.count(key) != 0; }
    void SetColor(const std::string& key, Color value) { colors[key] = value; }
    // White when the colour was never set.
    Color GetColor(const std::string& key) const {
        auto it = colors.find(key);
        return it == colors.end() ? Color::white : it->second;
    }
    bool HasColor(const std::string& key) const { return colors.count(key) != 0; }
    void SetTexture(const std::string& key, std::shared_ptr<Texture> value) {
        textures[key] = std::move(value);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& key) const {
        auto it = textures.find(key);
        return it == textures.end() ? nullptr : it->second;
    }
};

// Materials as JSON files under the content root ({"mainTexture": "path", "color": [...]}).
bool LoadAsset(std::string_view path, std::shared_ptr<Material>& out);

}  // namespace engine
