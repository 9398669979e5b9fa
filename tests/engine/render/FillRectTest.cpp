// The offscreen surface's own fills must give SDL's pixels exactly, or golden frames drift.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/Graphics.h"

namespace {

using engine::Color32;
using engine::Graphics;

constexpr int kW = 37, kH = 23;  // odd sizes: rows end off the four-pixel stride

// A second software renderer over its own surface, drawing with SDL's fills.
struct Reference {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Reference() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

std::vector<uint32_t> Noise(uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint32_t> px(kW * kH);
    for (auto& p : px) p = gen();
    return px;
}

void Put(SDL_Surface* s, const std::vector<uint32_t>& px) {
    for (int y = 0; y < kH; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px.data() + y * kW, kW * 4);
}

std::vector<uint32_t> Get(SDL_Surface* s) {
    std::vector<uint32_t> px(kW * kH);
    for (int y = 0; y < kH; ++y)
        std::memcpy(px.data() + y * kW, static_cast<uint8_t*>(s->pixels) + y * s->pitch, kW * 4);
    return px;
}

std::vector<uint32_t> Screen(Graphics& g) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    g.ReadPixels(rgba, w, h);
    std::vector<uint32_t> px(kW * kH);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = (uint32_t{rgba[i * 4 + 3]} << 24) | (uint32_t{rgba[i * 4]} << 16) |
                (uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return px;
}

TEST(FillRectTest, BlendedAndOpaqueFillsMatchSdlPixelForPixel) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    // Put the same noise under both by drawing it: the screen's surface is private to Graphics.
    SDL_Texture* noiseTex =
        SDL_CreateTexture(g.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_SetTextureBlendMode(noiseTex, SDL_BLENDMODE_NONE);

    std::mt19937 gen(7);
    std::uniform_real_distribution<float> pos(-8.0f, 44.0f), size(-2.0f, 30.0f);
    std::uniform_int_distribution<int> byte(0, 255), coin(0, 1);
    for (int round = 0; round < 300; ++round) {
        const auto noise = Noise(static_cast<uint32_t>(round));
        SDL_UpdateTexture(noiseTex, nullptr, noise.data(), kW * 4);
        SDL_RenderSetClipRect(g.Renderer(), nullptr);
        SDL_RenderCopy(g.Renderer(), noiseTex, nullptr, nullptr);
        Put(ref.surface, noise);

        const float x = pos(gen), y = pos(gen), w = size(gen), h = size(gen);
        const Color32 c(static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                        static_cast<uint8_t>(byte(gen)),
                        static_cast<uint8_t>(round % 5 == 0   ? 255
                                             : round % 7 == 0 ? 0
                                                              : byte(gen)));
        const bool blend = coin(gen) == 1;
        const bool clipped = round % 3 == 0;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 30, byte(gen) % 20};
        for (SDL_Renderer* r : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        if (w <= 0 || h <= 0) continue;  // callers never fill empty rects

        g.FillRect(x, y, w, h, c, blend);
        SDL_SetRenderDrawColor(ref.renderer, c.r, c.g, c.b, c.a);
        SDL_SetRenderDrawBlendMode(ref.renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const SDL_FRect rect{x, y, w, h};
        SDL_RenderFillRectF(ref.renderer, &rect);
        SDL_RenderFlush(ref.renderer);

        ASSERT_EQ(Screen(g), Get(ref.surface))
            << "round " << round << " rect " << x << "," << y << " " << w << "x" << h << " blend " << blend
            << " alpha " << int{c.a} << " clipped " << clipped;
    }
    SDL_DestroyTexture(noiseTex);
}

}  // namespace
