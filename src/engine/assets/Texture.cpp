#include "engine/assets/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Result<>::Fail(std::string("image decode failed: ") + SDL_GetError());
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return Result<>::Fail(std::string("image decode failed: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Result<>::Fail(std::string("image conversion failed: ") + SDL_GetError());

    const int width = rgba->w;
    const int height = rgba->h;
    const size_t row = static_cast<size_t>(width) * 4u;
    std::vector<std::uint8_t> pixels(row * static_cast<size_t>(height));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * y,
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(pixels);
    ++m_Revision;
    return Result<>::Ok();
}

std::string Texture::EncodeToPNG() const {
    if (m_Width == 0 || m_Height == 0) return {};
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_Pixels.data()), m_Width, m_Height, 32,
                                           m_Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Raw pixels plus the headers bound what PNG can take, even for data that does not compress.
    std::vector<char> buffer(m_Pixels.size() + static_cast<size_t>(m_Height) * 8u + 4096u);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int saved = rw ? IMG_SavePNG_RW(surface, rw, 0) : -1;
    const Sint64 size = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (saved != 0 || size <= 0) return {};
    return std::string(buffer.data(), static_cast<size_t>(size));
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
