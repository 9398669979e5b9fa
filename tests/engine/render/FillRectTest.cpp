// The offscreen surface's own fills must give SDL's pixels exactly, or golden frames drift.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareReference.h"

namespace {

using engine::Color32;
using engine::Graphics;

constexpr int kW = 37, kH = 23;  // odd sizes: rows end off the four-pixel stride

struct Reference : rendertest::SoftwareReference {
    Reference() : SoftwareReference(kW, kH) {}
};

std::vector<uint32_t> Noise(uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint32_t> px(kW * kH);
    for (auto& p : px) p = gen();
    return px;
}

void ExpectRandomFillsMatchSdl() {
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
        ref.Put(noise);

        const float x = pos(gen), y = pos(gen), w = size(gen), h = size(gen);
        // Alpha 1 (a fade's last step) and 254 have their own paths.
        const uint8_t alpha = round % 5 == 0   ? 255
                              : round % 7 == 0 ? 0
                              : round % 4 == 1 ? 1
                              : round % 9 == 2 ? 254
                                               : static_cast<uint8_t>(byte(gen));
        const Color32 c(static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                        static_cast<uint8_t>(byte(gen)), alpha);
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

        ASSERT_EQ(rendertest::ScreenPixels(g), ref.Pixels())
            << "round " << round << " rect " << x << "," << y << " " << w << "x" << h << " blend " << blend
            << " alpha " << int{c.a} << " clipped " << clipped;
    }
    SDL_DestroyTexture(noiseTex);
}

TEST(FillRectTest, BlendedAndOpaqueFillsMatchSdlPixelForPixel) {
    ExpectRandomFillsMatchSdl();
}

// Rows shared out among threads, even for the smallest fills, give the same picture.
TEST(FillRectTest, BandsOfRowsOnSeveralThreadsMatchSdl) {
    for (int threads : {2, 3, 7}) {
        SCOPED_TRACE(threads);
        engine::RowBands::Configure(threads, 0);
        ExpectRandomFillsMatchSdl();
    }
    engine::RowBands::ConfigureDefault();
}

}  // namespace
