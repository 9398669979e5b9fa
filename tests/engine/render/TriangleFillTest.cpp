// Meshes filled in place on the offscreen surface must give SDL's pixels exactly, or golden frames drift.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareReference.h"

namespace {

using engine::Graphics;

constexpr int kW = 61, kH = 47;

struct Reference : rendertest::SoftwareReference {
    Reference() : SoftwareReference(kW, kH) { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }
};

// The same picture under both: random pixels, partly see-through.
void PutNoise(Graphics& g, SDL_Texture* tex, Reference& ref, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint32_t> px(kW * kH);
    for (auto& p : px) p = gen();
    SDL_UpdateTexture(tex, nullptr, px.data(), kW * 4);
    SDL_RenderSetClipRect(g.Renderer(), nullptr);
    SDL_RenderCopy(g.Renderer(), tex, nullptr, nullptr);
    ref.Put(px);
}

// The texture PutNoise fills, copied without blending.
SDL_Texture* MakeNoiseTexture(Graphics& g) {
    SDL_Texture* tex =
        SDL_CreateTexture(g.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    return tex;
}

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The batch drawn by ours and by SDL's software renderer (whose queue the caller flushes).
void DrawBoth(Graphics& g, Reference& ref, const Batch& b) {
    g.DrawGeometry(nullptr, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                   static_cast<int>(b.indices.size()));
    SDL_RenderGeometry(ref.renderer, nullptr, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
}

// Triangles of every kind the meshes give: flat and shaded, opaque, see-through and fading out,
// small and far larger than the picture, with fractional and negative corners, facing either way.
// Corners stay within SDL's own exact reach (its 32-bit steps overflow some 8000 pixels out).
Batch RandomBatch(std::mt19937& gen, int round) {
    const float reach = round % 4 == 0 ? 4000.0f : round % 4 == 1 ? 200.0f : 40.0f;
    std::uniform_real_distribution<float> pos(-reach, reach + kW);
    std::uniform_int_distribution<int> byte(0, 255), count(1, 6);
    Batch b;
    const int n = count(gen);
    for (int t = 0; t < n; ++t) {
        SDL_Color c{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                    static_cast<uint8_t>(byte(gen)), 255};
        const int kind = byte(gen) % 4;  // 0 flat opaque, 1 shaded opaque, 2 flat see-through, 3 shaded
        if (kind == 2) c.a = static_cast<uint8_t>(byte(gen));
        for (int k = 0; k < 3; ++k) {
            SDL_Vertex v{};
            v.position = SDL_FPoint{pos(gen), pos(gen)};
            v.color = c;
            if (kind == 1)
                v.color =
                    SDL_Color{c.r, static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)), 255};
            if (kind == 3)
                v.color = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                    static_cast<uint8_t>(byte(gen)),
                                    static_cast<uint8_t>(k == 0   ? 0
                                                         : k == 1 ? 255
                                                                  : byte(gen))};
            b.indices.push_back(static_cast<int>(b.vertices.size()));
            b.vertices.push_back(v);
        }
    }
    return b;
}

void ExpectRandomBatchesMatchSdl() {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(round));
        const bool clipped = round % 3 == 0;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50, byte(gen) % 40};
        for (SDL_Renderer* r : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        const Batch b = RandomBatch(gen, round);
        DrawBoth(g, ref, b);
        SDL_RenderFlush(ref.renderer);
        const auto mine = rendertest::ScreenPixels(g), sdl = ref.Pixels();
        if (mine == sdl) continue;
        std::string corners;
        for (const auto& v : b.vertices)
            corners += " (" + std::to_string(v.position.x) + "," + std::to_string(v.position.y) + " a" +
                       std::to_string(v.color.a) + ")";
        size_t first = 0;
        while (mine[first] == sdl[first]) ++first;
        FAIL() << "round " << round << " clipped " << clipped << corners << "; first at " << first % kW << ","
               << first / kW << ": " << std::hex << mine[first] << " vs SDL " << sdl[first];
    }
    SDL_DestroyTexture(noise);
}

TEST(TriangleFillTest, FlatAndShadedTrianglesMatchSdlPixelForPixel) {
    ExpectRandomBatchesMatchSdl();
}

// Rows shared out among threads, even for the smallest draws, give the same picture.
TEST(TriangleFillTest, BandsOfRowsOnSeveralThreadsMatchSdl) {
    for (int threads : {2, 3, 5}) {
        SCOPED_TRACE(threads);
        engine::RowBands::Configure(threads, 0);
        ExpectRandomBatchesMatchSdl();
    }
    engine::RowBands::ConfigureDefault();
}

// Meshes as the models give them: grids of triangles sharing their edges, shaded corner by corner,
// opaque or fading, drawn back to front in one batch. Shared edges must be filled exactly once.
TEST(TriangleFillTest, ShadedMeshesSharingEdgesMatchSdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> jitter(-2.5f, 2.5f);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(round));
        const int cells = 2 + round % 7;
        const float size = (round % 3 == 0 ? 90.0f : 70.0f) / static_cast<float>(cells);
        const float ox = jitter(gen) * 4 - 8, oy = jitter(gen) * 4 - 8;
        const int alphaKind = round % 4;  // opaque, one see-through, fading corners, opaque
        const uint8_t see = static_cast<uint8_t>(byte(gen));
        std::vector<SDL_Vertex> grid;
        for (int y = 0; y <= cells; ++y)
            for (int x = 0; x <= cells; ++x) {
                SDL_Vertex v{};
                v.position = SDL_FPoint{ox + static_cast<float>(x) * size + jitter(gen),
                                        oy + static_cast<float>(y) * size * 0.7f + jitter(gen)};
                const uint8_t a = alphaKind == 1   ? see
                                  : alphaKind == 2 ? static_cast<uint8_t>(byte(gen))
                                                   : 255;
                v.color = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                    static_cast<uint8_t>(byte(gen)), a};
                grid.push_back(v);
            }
        std::vector<int> faces;
        const int stride = cells + 1;
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x) {
                const int k = y * stride + x;
                // Alternate windings and diagonals, as a mesh's faces come.
                if ((x + y) % 2 == 0)
                    faces.insert(faces.end(), {k, k + 1, k + stride + 1, k, k + stride + 1, k + stride});
                else
                    faces.insert(faces.end(), {k + 1, k, k + stride, k + stride, k + stride + 1, k + 1});
            }
        // Every face on corners of its own, as the mesh renderer hands them over.
        Batch b;
        for (int k : faces) {
            b.indices.push_back(static_cast<int>(b.vertices.size()));
            b.vertices.push_back(grid[static_cast<size_t>(k)]);
        }
        DrawBoth(g, ref, b);
        SDL_RenderFlush(ref.renderer);
        ASSERT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << "round " << round;
    }
    SDL_DestroyTexture(noise);
}

// Bands of a sky: each triangle shaded only from row to row (two corners of one colour on one
// row), so a run is one colour. Opaque, see-through, fading to clear, and corners that snap onto
// the same row from fractions apart; facing either way, some far wider than the picture.
TEST(TriangleFillTest, BandsShadedOnlyDownTheRowsMatchSdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    std::mt19937 gen(23);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<float> frac(0.0f, 0.99f), row(-20.0f, kH + 20.0f);
    for (int round = 0; round < 400; ++round) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(round));
        const int alphaKind = round % 4;  // opaque, one see-through, fading to clear, clear to opaque
        auto color = [&](int corner) {
            const uint8_t a = alphaKind == 0   ? 255
                              : alphaKind == 1 ? static_cast<uint8_t>(1 + byte(gen) % 254)
                              : alphaKind == 2 ? static_cast<uint8_t>(corner == 0 ? 255 : 0)
                                               : static_cast<uint8_t>(corner == 0 ? 0 : 255);
            return SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                             static_cast<uint8_t>(byte(gen)), a};
        };
        const float wide = round % 5 == 0 ? 3000.0f : 30.0f;
        const float level = std::floor(row(gen)), apex = row(gen);
        const SDL_Color edge = color(0), tip = color(1);
        Batch b;
        const bool flip = round % 2 == 1;
        const SDL_FPoint left{-wide + frac(gen), level + frac(gen)},
            right{kW + wide + frac(gen), level + frac(gen)};
        const SDL_FPoint top{frac(gen) * kW, apex};
        for (const SDL_FPoint& p : {flip ? right : left, flip ? left : right, top}) {
            SDL_Vertex v{};
            v.position = p;
            v.color = p.y == apex ? tip : edge;
            b.indices.push_back(static_cast<int>(b.vertices.size()));
            b.vertices.push_back(v);
        }
        DrawBoth(g, ref, b);
        SDL_RenderFlush(ref.renderer);
        ASSERT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << "round " << round;
    }
    SDL_DestroyTexture(noise);
}

// Tiles: two triangles on corners of their own that make an upright rect of one opaque colour are
// filled as that rect. Either diagonal, either winding, corners in any order, fractional and
// negative, clipped; and pairs that are no tile (a corner a pixel off, see-through, two colours).
TEST(TriangleFillTest, TilesOfTwoTrianglesMatchSdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    std::mt19937 gen(31);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<float> pos(-15.0f, kW + 5.0f), ext(1.0f, 40.0f), frac(0.0f, 0.99f);
    for (int round = 0; round < 800; ++round) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(round));
        const bool clipped = round % 3 == 0;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50 + 5, byte(gen) % 40 + 5};
        for (SDL_Renderer* r : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        const float x = pos(gen), y = pos(gen), w = ext(gen), h = ext(gen);
        const SDL_Color c{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                          static_cast<uint8_t>(byte(gen)), 255};
        // Corners 0..3: top left, top right, bottom left, bottom right, each a fraction off.
        SDL_FPoint corner[4] = {{x + frac(gen), y + frac(gen)},
                                {x + w + frac(gen), y + frac(gen)},
                                {x + frac(gen), y + h + frac(gen)},
                                {x + w + frac(gen), y + h + frac(gen)}};
        const int shape = round % 8;
        // The diagonal 1-2 or 0-3; the corners of each triangle in one of three orders.
        std::array<int, 6> order =
            shape % 2 == 0 ? std::array<int, 6>{0, 1, 2, 1, 3, 2} : std::array<int, 6>{0, 1, 3, 0, 3, 2};
        std::rotate(order.begin(), order.begin() + (round / 8) % 3, order.begin() + 3);
        if ((round / 24) % 2 == 1) std::swap(order[4], order[5]);
        Batch b;
        for (int k : order) {
            SDL_Vertex v{};
            v.position = corner[k];
            v.color = c;
            b.indices.push_back(static_cast<int>(b.vertices.size()));
            b.vertices.push_back(v);
        }
        if (shape == 6) b.vertices[4].position.x += 1.0f;                               // a corner off
        if (shape == 7) b.vertices[0].color.a = static_cast<uint8_t>(byte(gen) % 255);  // see-through
        if (shape == 5) b.vertices[3].color.g ^= 1;                                     // two colours
        DrawBoth(g, ref, b);
        SDL_RenderFlush(ref.renderer);
        ASSERT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << "round " << round << " shape " << shape;
    }
    SDL_DestroyTexture(noise);
}

// A clear the next mesh may leave out under the rows its opaque triangles replace whole, and a
// mesh held back over it that the mesh after it may leave out the same way: the picture is each
// drawn one after the other, whatever follows (under the same clip or another).
void ExpectClearsUnderMeshesMatchSdl() {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    std::mt19937 gen(23);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<float> pos(-10.0f, kW + 10.0f);
    auto vertex = [](float x, float y, SDL_Color c) {
        SDL_Vertex v{};
        v.position = SDL_FPoint{x, y};
        v.color = c;
        return v;
    };
    for (int round = 0; round < 600; ++round) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(round));
        const bool clipped = round % 3 == 0;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50 + 10, byte(gen) % 40 + 10};
        for (SDL_Renderer* r : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        const engine::Color32 clear(static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                    static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)));
        const SDL_FRect rect{pos(gen) * 0.5f - 8, pos(gen) * 0.5f - 8, pos(gen) + 10, pos(gen) + 10};
        g.FillRectUnder(rect.x, rect.y, rect.w, rect.h, clear);
        SDL_SetRenderDrawColor(ref.renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(ref.renderer, &rect);
        SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
        g.BeginFrame(false);
        if ((round / 4) % 2 == 1) {
            g.HoldNextMesh();
            const Batch sky = RandomBatch(gen, round);
            DrawBoth(g, ref, sky);
            if ((round / 8) % 3 == 2) {
                const SDL_Rect other{clip.x + 3, clip.y - 2, clip.w, clip.h + 5};
                for (SDL_Renderer* r : {g.Renderer(), ref.renderer}) SDL_RenderSetClipRect(r, &other);
            }
        }

        // Next: a mesh with bands of rows replaced whole (flat, shaded or see-through) among random
        // triangles, another fill, or nothing before the clear is landed.
        const int next = round % 4;
        if (next <= 1) {
            Batch b = RandomBatch(gen, round);
            for (int band = 0; band < 2; ++band) {
                const float top = pos(gen) * 0.7f, bottom = top + static_cast<float>(byte(gen) % 20);
                const SDL_Color c{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                  static_cast<uint8_t>(byte(gen)),
                                  static_cast<uint8_t>(band == 1 && round % 5 == 0 ? 200 : 255)};
                SDL_Color d = c;
                if (next == 1) d.g = static_cast<uint8_t>(byte(gen));
                // Two halves meeting inside the picture, so rows are covered by two triangles' runs.
                const float mid = pos(gen);
                for (const SDL_Vertex& v :
                     {vertex(-20, top, c), vertex(mid, top, d), vertex(mid, bottom, c), vertex(-20, top, c),
                      vertex(mid, bottom, d), vertex(-20, bottom, c), vertex(mid, top, c),
                      vertex(kW + 20, top, d), vertex(kW + 20, bottom, c), vertex(mid, top, c),
                      vertex(kW + 20, bottom, c), vertex(mid, bottom, d)}) {
                    b.indices.push_back(static_cast<int>(b.vertices.size()));
                    b.vertices.push_back(v);
                }
            }
            // The faces in any order.
            std::vector<std::array<int, 3>> faces;
            for (size_t t = 0; t + 2 < b.indices.size(); t += 3)
                faces.push_back({b.indices[t], b.indices[t + 1], b.indices[t + 2]});
            std::shuffle(faces.begin(), faces.end(), gen);
            b.indices.clear();
            for (const auto& f : faces) b.indices.insert(b.indices.end(), f.begin(), f.end());
            DrawBoth(g, ref, b);
        } else if (next == 2) {
            const SDL_FRect over{pos(gen), pos(gen), 12, 9};
            g.FillRect(over.x, over.y, over.w, over.h, engine::Color32(10, 200, 30, 90), true);
            SDL_SetRenderDrawColor(ref.renderer, 10, 200, 30, 90);
            SDL_RenderFillRectF(ref.renderer, &over);
        }
        g.EndFrame();
        SDL_RenderFlush(ref.renderer);
        ASSERT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << "round " << round << " next " << next;
    }
    SDL_DestroyTexture(noise);
}

TEST(TriangleFillTest, ClearsLeftOutUnderMeshesMatchSdl) {
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        engine::RowBands::Configure(threads, 0);
        ExpectClearsUnderMeshesMatchSdl();
    }
    engine::RowBands::ConfigureDefault();
}

// Corners far beyond the fill's integer reach, and batches SDL may read as rects, are left to SDL.
TEST(TriangleFillTest, FarCornersAndSharedCornersAreDrawnBySdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* noise = MakeNoiseTexture(g);
    auto vertex = [](float x, float y, SDL_Color c) {
        SDL_Vertex v{};
        v.position = SDL_FPoint{x, y};
        v.color = c;
        return v;
    };
    const SDL_Color red{200, 30, 40, 255}, blue{20, 40, 220, 128};
    const std::vector<Batch> cases = {
        {{vertex(-3e6f, 5, red), vertex(30, 40, red), vertex(50, -2, blue)}, {0, 1, 2}},
        {{vertex(5.5f, 5, blue), vertex(40, 5, blue), vertex(40, 30.2f, blue), vertex(5.5f, 30.2f, blue)},
         {0, 1, 2, 0, 2, 3}},
        {{vertex(2, 2, red), vertex(50, 9, blue), vertex(20, 40, red)}, {0, 1, 3}},  // a stray index: nothing
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        PutNoise(g, noise, ref, static_cast<uint32_t>(i));
        const Batch& b = cases[i];
        DrawBoth(g, ref, b);
        SDL_RenderFlush(ref.renderer);
        EXPECT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << "case " << i;
    }
    SDL_DestroyTexture(noise);
}

}  // namespace
