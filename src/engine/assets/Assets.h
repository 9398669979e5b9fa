#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"

namespace engine {

// Pictures packed under the content root, loaded once per path and shared. A sprite may carry a
// side file "<path>.sprite.json" with its "border" (left, bottom, right, top in pixels),
// "pivot", "rect" and "pixelsPerUnit"; without one it is the whole picture, pivot at the centre.
class Assets {
public:
    // "UI/frame" finds "UI/frame.png", "UI/frame.jpg" or "UI/frame" as written. None (with a
    // logged error) when there is no such picture.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Drops every cached picture (tests that change the content root).
    static void ClearCache();
};

// Asset fields of templates name their asset by path; these load the ones the engine knows.
bool LoadAsset(std::string_view path, std::shared_ptr<Texture>& out);
bool LoadAsset(std::string_view path, std::shared_ptr<Sprite>& out);

}  // namespace engine
