#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// An image decoded from PNG or JPEG bytes into RGBA8 pixels, four bytes per pixel, rows from the
// top. Nothing is uploaded to a GPU here.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height);

    // A new texture holding the decoded image, or why the bytes are not an image.
    static Result<std::shared_ptr<Texture>> FromImage(std::string_view bytes);

    // Replaces the pixels and the size with the decoded image; on failure the texture is unchanged.
    Result<> LoadImage(std::string_view bytes);

    // The pixels as a PNG file; empty when encoding failed.
    std::string EncodeToPNG() const;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    const std::vector<std::uint8_t>& GetPixels() const { return m_Pixels; }
    std::vector<std::uint8_t>& GetPixels() { return m_Pixels; }
    // Whether the program may read the pixels back (the loaders hand over textures that are not).
    bool IsReadable() const { return m_Readable; }
    void SetReadable(bool readable) { m_Readable = readable; }

    // Writable pixels (a texture filled by the program); call Apply afterwards so renderers
    // upload the new content.
    std::vector<std::uint8_t>& MutablePixels() { return m_Pixels; }
    void Apply() { ++m_Revision; }
    // Bumped whenever the pixels change, so a renderer knows its uploaded copy is stale.
    std::uint64_t GetRevision() const { return m_Revision; }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
    bool m_Readable = true;
    std::uint64_t m_Revision = 1;
};

// A part of a texture with a pivot given as a fraction of the rect (0.5, 0.5 is its centre).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    // Nine-slice border in pixels: left, bottom, right, top.
    Vector4 border;
    float pixelsPerUnit = 100.0f;

    // None without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot);
};

}  // namespace engine
