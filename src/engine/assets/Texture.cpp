/*
 * Builds textures from encoded image bytes, and sprites that share a texture. Decoding and PNG
 * encoding go through functions held by ImageCodec, so both work only when the program has put
 * them there; FromImage is LoadImage run on a fresh texture.
 */
#include "engine/assets/Texture.h"

#include <string>
#include <utility>

#include "engine/assets/ImageCodec.h"

#include "engine/core/Log.h"

namespace engine {

// Negative sizes become 0 and every pixel starts as transparent black. Both factors are widened
// before multiplying, so 40000 x 40000 x 4 does not overflow an int.
Texture::Texture(int width, int height)
    : m_Width(width > 0 ? width : 0),
      m_Height(height > 0 ? height : 0),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4u, 0) {}

Result<std::shared_ptr<Texture>> Texture::FromImage(std::string_view bytes) {
    auto texture = std::make_shared<Texture>();
    if (Result<> loaded = texture->LoadImage(bytes); !loaded)
        return Result<std::shared_ptr<Texture>>::Fail(loaded.Error());
    return Result<std::shared_ptr<Texture>>::Ok(std::move(texture));
}

Result<> Texture::LoadImage(std::string_view bytes) {
    if (bytes.empty()) return Result<>::Fail("image decode failed: no bytes");
    const auto& decode = ImageCodec::Get().decode;
    if (!decode) return Result<>::Fail("image decode failed: no image decoder in this program");
    Result<ImageCodec::Image> decoded = decode(bytes);
    if (!decoded) return Result<>::Fail(decoded.Error());
    ImageCodec::Image& image = decoded.Value();
    // Nothing in the texture is touched until decoding has succeeded; raising the revision then
    // marks uploaded copies as stale.
    m_Width = image.width;
    m_Height = image.height;
    m_Pixels = std::move(image.pixels);
    ++m_Revision;
    return Result<>::Ok();
}

std::string Texture::EncodeToPNG() const {
    if (m_Width == 0 || m_Height == 0) return {};
    const auto& encode = ImageCodec::Get().encodePNG;
    return encode ? encode(m_Width, m_Height, m_Pixels) : std::string();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot) {
    ENGINE_GUARD(texture != nullptr, return nullptr);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace engine
