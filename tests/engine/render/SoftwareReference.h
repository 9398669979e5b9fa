#pragma once

// A second software renderer over its own ARGB surface, drawing with SDL's own code: what the
// offscreen surface's in-place drawing must match pixel for pixel.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Graphics.h"

namespace rendertest {

struct SoftwareReference {
    SoftwareReference(int w, int h) : width(w), height(h) {}
    ~SoftwareReference() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareReference(const SoftwareReference&) = delete;
    SoftwareReference& operator=(const SoftwareReference&) = delete;

    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> px(static_cast<size_t>(width * height));
        for (int y = 0; y < height; ++y)
            std::memcpy(px.data() + y * width, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<size_t>(width) * 4);
        return px;
    }
    void Put(const std::vector<uint32_t>& px) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, px.data() + y * width,
                        static_cast<size_t>(width) * 4);
    }

    int width, height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
};

// The offscreen frame as ARGB words, to compare with a reference's pixels.
inline std::vector<uint32_t> ScreenPixels(engine::Graphics& g) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    g.ReadPixels(rgba, w, h);
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = (uint32_t{rgba[i * 4 + 3]} << 24) | (uint32_t{rgba[i * 4]} << 16) |
                (uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return px;
}

}  // namespace rendertest
