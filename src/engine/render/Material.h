#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    FIELDS(name, mainTexture, color, mainTextureOffset, mainTextureScale)
};

// Materials as JSON files under the content root ({"mainTexture": "path", "color": [...]}).
bool LoadAsset(std::string_view path, std::shared_ptr<Material>& out);

}  // namespace engine
