#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// A picture a camera renders into; a RawImage can show it. The pixels live with the renderer.
class RenderTexture {
public:
    RenderTexture(int width, int height) : m_Width(width), m_Height(height) {}
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

// Render textures named by path ({"width": w, "height": h} under the content root), shared, so
// the camera that fills one and the image that shows it meet through their templates.
bool LoadAsset(std::string_view path, std::shared_ptr<RenderTexture>& out);

}  // namespace engine
