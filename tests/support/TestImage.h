/*
 * Paints a computed gradient into an SDL surface and encodes it as PNG, JPEG or BMP straight into
 * a memory buffer, whose written part is returned as a string. Failure gives an empty string.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

// Image files for tests, made in memory: the pixel at (x, y) is (x, y, x + y, 255 - x) in RGBA,
// each channel taken modulo 256.
class TestImage {
public:
    enum class eFormat { Png, Jpeg, Bmp };

    static std::string Make(int width, int height, eFormat format = eFormat::Png) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return {};
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are stepped by pitch, which may exceed width * 4 when SDL pads them.
                std::uint8_t* p = pixels + y * surface->pitch + x * 4;
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = static_cast<std::uint8_t>(x + y);
                p[3] = static_cast<std::uint8_t>(255 - x);
            }
        }
        // Twice the raw RGBA size plus 4096 for headers: 10 x 10 gives 4896 bytes. SDL_RWFromMem
        // cannot grow its buffer, so the encoded file must fit.
        std::vector<char> buffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 8u + 4096u);
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        int saved = -1;
        switch (format) {
            case eFormat::Png:
                saved = IMG_SavePNG_RW(surface, rw, 0);
                break;
            case eFormat::Jpeg:
                // JPEG is lossy and has no alpha, so decoded pixels only come near the painted
                // ones.
                saved = IMG_SaveJPG_RW(surface, rw, 0, 95);
                break;
            case eFormat::Bmp:
                saved = SDL_SaveBMP_RW(surface, rw, 0);
                break;
        }
        // The stream position after saving is the file's length, so it must be read before the
        // stream is closed.
        const Sint64 size = SDL_RWtell(rw);
        SDL_RWclose(rw);
        SDL_FreeSurface(surface);
        if (saved != 0 || size <= 0) return {};
        return std::string(buffer.data(), static_cast<size_t>(size));
    }
};
