// The image codec of the platform layer: SDL_image decodes PNG and JPEG bytes and writes PNG. It
// installs itself before main; the build links this file into every program that links the
// engine above its core.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/assets/ImageCodec.h"

namespace engine {
namespace {

Result<ImageCodec::Image> Decode(std::string_view bytes) {
    using R = Result<ImageCodec::Image>;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return R::Fail(std::string("image decode failed: ") + SDL_GetError());
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return R::Fail(std::string("image decode failed: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return R::Fail(std::string("image conversion failed: ") + SDL_GetError());

    ImageCodec::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t row = static_cast<size_t>(image.width) * 4u;
    image.pixels.resize(row * static_cast<size_t>(image.height));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + row * static_cast<size_t>(y),
                    src + static_cast<size_t>(rgba->pitch) * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return R::Ok(std::move(image));
}

std::string EncodePNG(int width, int height, const std::vector<std::uint8_t>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Raw pixels plus the headers bound what PNG can take, even for data that does not compress.
    std::vector<char> buffer(pixels.size() + static_cast<size_t>(height) * 8u + 4096u);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int saved = rw ? IMG_SavePNG_RW(surface, rw, 0) : -1;
    const Sint64 size = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (saved != 0 || size <= 0) return {};
    return std::string(buffer.data(), static_cast<size_t>(size));
}

[[maybe_unused]] const bool kInstalled = [] {
    ImageCodec::Get().decode = Decode;
    ImageCodec::Get().encodePNG = EncodePNG;
    return true;
}();

}  // namespace
}  // namespace engine
