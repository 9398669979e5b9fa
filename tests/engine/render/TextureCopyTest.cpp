// Textures copied in place on the offscreen surface must give SDL's pixels exactly, or golden frames drift.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareReference.h"
#include "engine/render/TextureCopy.h"

namespace {

using engine::Graphics;

constexpr int kW = 61, kH = 47;

struct Reference : rendertest::SoftwareReference {
    Reference() : SoftwareReference(kW, kH) {}
};

// Random pixels; with `run` above 1, clear, opaque and see-through ones come in runs of that many,
// as in drawn art.
std::vector<uint32_t> Noise(std::mt19937& gen, int count, int run = 1) {
    std::vector<uint32_t> px(static_cast<size_t>(count));
    std::uniform_int_distribution<int> kind(0, 3);
    int k = 0;
    for (size_t i = 0; i < px.size(); ++i) {
        uint32_t& p = px[i];
        p = gen();
        // Clear and opaque pixels take their own branches in SDL's blits.
        if (i % static_cast<size_t>(run) == 0) k = kind(gen);
        if (k == 0) p &= 0x00ffffffu;
        if (k == 1) p |= 0xff000000u;
    }
    return px;
}

// The texture PutBackground fills, copied unblended.
SDL_Texture* MakeBackground(Graphics& g) {
    SDL_Texture* background =
        SDL_CreateTexture(g.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    return background;
}

// Where two different screens first part, for a failure message.
std::string FirstDifference(const std::vector<uint32_t>& ours, const std::vector<uint32_t>& sdl) {
    size_t first = 0;
    while (first < ours.size() && first < sdl.size() && ours[first] == sdl[first]) ++first;
    if (first >= ours.size() || first >= sdl.size()) return "sizes differ";
    std::ostringstream text;
    text << "first at " << first % kW << "," << first / kW << ": " << std::hex << ours[first] << " vs SDL "
         << sdl[first];
    return text.str();
}

// The same background under both, drawn unblended.
void PutBackground(Graphics& g, SDL_Texture* tex, Reference& ref, std::mt19937& gen) {
    const auto px = Noise(gen, kW * kH);
    SDL_UpdateTexture(tex, nullptr, px.data(), kW * 4);
    SDL_RenderSetClipRect(g.Renderer(), nullptr);
    SDL_RenderCopy(g.Renderer(), tex, nullptr, nullptr);
    SDL_RenderFlush(g.Renderer());
    ref.Put(px);
}

struct Copy {
    int tw, th;
    bool hasSrc, hasDst;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_Color mod;
    SDL_BlendMode mode;
    bool clipped;
    SDL_Rect clip;
    std::string Describe() const {
        return "texture " + std::to_string(tw) + "x" + std::to_string(th) + " src " +
               (hasSrc ? std::to_string(src.x) + "," + std::to_string(src.y) + " " + std::to_string(src.w) +
                             "x" + std::to_string(src.h)
                       : "all") +
               " dst " +
               (hasDst ? std::to_string(dst.x) + "," + std::to_string(dst.y) + " " + std::to_string(dst.w) +
                             "x" + std::to_string(dst.h)
                       : "all") +
               " mod " + std::to_string(mod.r) + "," + std::to_string(mod.g) + "," + std::to_string(mod.b) +
               "," + std::to_string(mod.a) + " blend " + std::to_string(mode == SDL_BLENDMODE_BLEND) +
               " clipped " + std::to_string(clipped);
    }
};

// Copies of every kind the screens make: straight and stretched either way, partly off the
// screen (SDL stretches those through a picture of their own), cut by the clip, fractional,
// colour- and alpha-modded, blended or replacing.
Copy RandomCopy(std::mt19937& gen, int round) {
    std::uniform_int_distribution<int> size(1, 40), byte(0, 255), coin(0, 1), small(-6, 6);
    std::uniform_real_distribution<float> pos(-30.0f, kW + 10.0f), frac(0.0f, 1.0f);
    Copy c{};
    c.tw = size(gen);
    c.th = size(gen);
    c.hasSrc = round % 4 != 0;
    c.src = SDL_Rect{small(gen), small(gen), c.tw + small(gen), c.th + small(gen)};
    if (coin(gen)) c.src = SDL_Rect{byte(gen) % c.tw, byte(gen) % c.th, size(gen), size(gen)};
    c.hasDst = round % 11 != 0;
    const int sw = c.hasSrc ? c.src.w : c.tw, sh = c.hasSrc ? c.src.h : c.th;
    const int shape = round % 3;  // 0 straight, 1 stretched, 2 straight but fractional
    c.dst.x = pos(gen);
    c.dst.y = pos(gen);
    if (shape == 0) {
        c.dst.x = static_cast<float>(static_cast<int>(c.dst.x));
        c.dst.y = static_cast<float>(static_cast<int>(c.dst.y));
    }
    c.dst.w =
        shape == 1 ? frac(gen) * 90.0f - 2.0f : static_cast<float>(sw) + (shape == 2 ? frac(gen) : 0.0f);
    c.dst.h =
        shape == 1 ? frac(gen) * 70.0f - 2.0f : static_cast<float>(sh) + (shape == 2 ? frac(gen) : 0.0f);
    c.mod = SDL_Color{255, 255, 255, 255};
    if (round % 5 == 1)
        c.mod = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                          static_cast<uint8_t>(byte(gen)), 255};
    if (round % 7 == 2) c.mod.a = static_cast<uint8_t>(byte(gen));
    c.mode = coin(gen) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    c.clipped = round % 3 == 0;
    c.clip = SDL_Rect{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50, byte(gen) % 40};
    return c;
}

SDL_Texture* MakeTexture(SDL_Renderer* r, int access, const Copy& c, const std::vector<uint32_t>& px) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, c.tw, c.th);
    SDL_UpdateTexture(t, nullptr, px.data(), c.tw * 4);
    SDL_SetTextureBlendMode(t, c.mode);
    SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(t, c.mod.a);
    return t;
}

// With `flipped`, each copy is mirrored one way or both, as SDL_RenderCopyExF does at angle 0.
void ExpectRandomCopiesMatchSdl(bool flipped = false) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(5);
    constexpr int kRounds = 3000;
    const uint64_t before = Graphics::SurfaceCopies();
    for (int round = 0; round < kRounds; ++round) {
        PutBackground(g, background, ref, gen);
        const Copy c = RandomCopy(gen, round);
        const auto px = Noise(gen, c.tw * c.th, round % 2 == 0 ? 1 : 7);
        SDL_Texture* mine = MakeTexture(g.Renderer(), SDL_TEXTUREACCESS_STREAMING, c, px);
        SDL_Texture* theirs = MakeTexture(ref.renderer, SDL_TEXTUREACCESS_STATIC, c, px);
        for (SDL_Renderer* r : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(r, c.clipped ? &c.clip : nullptr);
        const int flip = flipped ? round % 3 + 1 : 0;
        g.CopyTexture(mine, c.hasSrc ? &c.src : nullptr, c.hasDst ? &c.dst : nullptr, flip);
        SDL_RenderCopyExF(ref.renderer, theirs, c.hasSrc ? &c.src : nullptr, c.hasDst ? &c.dst : nullptr, 0,
                          nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_RenderFlush(ref.renderer);
        SDL_DestroyTexture(mine);
        SDL_DestroyTexture(theirs);
        const auto a = rendertest::ScreenPixels(g), b = ref.Pixels();
        if (a == b) continue;
        FAIL() << "round " << round << " flip " << flip << " " << c.Describe() << "; "
               << FirstDifference(a, b);
    }
    // Nearly all of them were drawn in place (the rest missed the screen or the clip).
    EXPECT_GT(Graphics::SurfaceCopies() - before, static_cast<uint64_t>(kRounds) / 2);
    SDL_DestroyTexture(background);
}

// Textured quads as sprites and images give them: upright rects SDL reads as copies (flipped or
// not, one colour or shaded), turned and skewed ones it draws as triangles, and texture corners
// outside the texture, which make SDL refuse the whole call.
TEST(TextureCopyTest, StraightAndStretchedCopiesMatchSdlPixelForPixel) {
    ExpectRandomCopiesMatchSdl();
}

// Rows shared out among threads, even for the smallest copies, give the same picture.
TEST(TextureCopyTest, BandsOfRowsOnSeveralThreadsMatchSdl) {
    for (int threads : {2, 3, 6}) {
        SCOPED_TRACE(threads);
        engine::RowBands::Configure(threads, 0);
        ExpectRandomCopiesMatchSdl();
    }
    engine::RowBands::ConfigureDefault();
}

// Mirrored copies take SDL's own road (stretched whole, flipped, then blitted and clipped), so
// the partly-off, clipped and fractional ones are where a mirrored column or row would show.
TEST(TextureCopyTest, FlippedCopiesMatchSdlPixelForPixel) {
    ExpectRandomCopiesMatchSdl(true);
    engine::RowBands::Configure(3, 0);
    ExpectRandomCopiesMatchSdl(true);
    engine::RowBands::ConfigureDefault();
}

TEST(TextureCopyTest, TexturedQuadsMatchSdlPixelForPixel) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> size(1, 40), byte(0, 255), kind(0, 9);
    std::uniform_real_distribution<float> pos(-30.0f, kW + 10.0f), ext(-5.0f, 80.0f), uv(0.0f, 1.0f);
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const uint64_t before = Graphics::SurfaceCopies();
    for (int round = 0; round < 1500; ++round) {
        PutBackground(g, background, ref, gen);
        const int tw = size(gen), th = size(gen);
        const auto px = Noise(gen, tw * th);
        SDL_Texture* t[2];
        SDL_Renderer* r[2] = {g.Renderer(), ref.renderer};
        for (int i = 0; i < 2; ++i) {
            t[i] = SDL_CreateTexture(r[i], SDL_PIXELFORMAT_ARGB8888,
                                     i == 0 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, tw, th);
            SDL_UpdateTexture(t[i], nullptr, px.data(), tw * 4);
            SDL_SetTextureBlendMode(t[i], round % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        const int k = kind(gen);
        const float x = pos(gen), y = pos(gen), w = k == 0 ? 0.0f : ext(gen), h = ext(gen);
        float u0 = uv(gen), v0 = uv(gen), u1 = uv(gen), v1 = uv(gen);
        if (k < 5) u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // whole sprites, the common case
        if (k == 9) u1 = 1.25f;
        SDL_Color c{255, 255, 255, static_cast<uint8_t>(round % 3 == 0 ? byte(gen) : 255)};
        if (round % 5 == 0) c.r = static_cast<uint8_t>(byte(gen));
        SDL_Vertex v[4] = {};
        // Corners from the bottom left, as the UI gives them (SDL draws those as triangles), or from the
        // top left (SDL reads those as rects).
        const bool fromTop = round % 2 == 1;
        const float xs[4] = {x, x + w, x + w, x};
        const float ys[4] = {fromTop ? y : y + h, fromTop ? y : y + h, fromTop ? y + h : y,
                             fromTop ? y + h : y};
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {fromTop ? v0 : v1, fromTop ? v0 : v1, fromTop ? v1 : v0, fromTop ? v1 : v0};
        for (int i = 0; i < 4; ++i) {
            v[i].position = SDL_FPoint{xs[i], ys[i]};
            v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
            v[i].color = c;
        }
        if (k == 7) v[2].position.x += 3.5f;                         // skewed: two triangles
        if (k == 8) v[1].color.g = static_cast<uint8_t>(byte(gen));  // shaded: two triangles
        const bool clipped = round % 3 == 1;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50, byte(gen) % 40};
        for (SDL_Renderer* rr : r) SDL_RenderSetClipRect(rr, clipped ? &clip : nullptr);
        g.DrawGeometry(t[0], v, 4, quad, 6);
        SDL_RenderGeometry(ref.renderer, t[1], v, 4, quad, 6);
        SDL_RenderFlush(ref.renderer);
        for (auto* tex : t) SDL_DestroyTexture(tex);
        const auto a = rendertest::ScreenPixels(g), b = ref.Pixels();
        if (a == b) continue;
        FAIL() << "round " << round << " kind " << k << " texture " << tw << "x" << th << " at " << x << ","
               << y << " " << w << "x" << h << " uv " << u0 << "," << v0 << " " << u1 << "," << v1 << "; "
               << FirstDifference(a, b);
    }
    EXPECT_GT(Graphics::SurfaceCopies() - before, 100u);
    SDL_DestroyTexture(background);
}

// Flipped sprites SDL reads as rects, from well inside the clip to a little and well outside each
// of its sides: the ones wholly outside are passed over, and every picture is SDL's.
TEST(TextureCopyTest, FlippedQuadsAroundTheClipMatchSdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(9);
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Rect clip{10, 8, 30, 22};
    const int tw = 7, th = 5;
    const auto px = Noise(gen, tw * th);
    SDL_Texture* t[2];
    SDL_Renderer* r[2] = {g.Renderer(), ref.renderer};
    for (int i = 0; i < 2; ++i) {
        t[i] = SDL_CreateTexture(r[i], SDL_PIXELFORMAT_ARGB8888,
                                 i == 0 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, tw, th);
        SDL_UpdateTexture(t[i], nullptr, px.data(), tw * 4);
        SDL_SetTextureBlendMode(t[i], SDL_BLENDMODE_BLEND);
    }
    const float w = 9.5f, h = 6.25f;
    for (float off = -w - 9; off <= 31; off += 0.75f)
        for (int side = 0; side < 4; ++side)
            for (int flip = 1; flip < 4; ++flip) {
                PutBackground(g, background, ref, gen);
                // Along one axis through the clip, the other in its middle.
                const float x = side < 2 ? static_cast<float>(side == 0 ? clip.x : clip.x + clip.w) + off - 10
                                         : static_cast<float>(clip.x + 12);
                const float y = side < 2
                                    ? static_cast<float>(clip.y + 8)
                                    : static_cast<float>(side == 2 ? clip.y : clip.y + clip.h) + off - 10;
                const float u0 = (flip & 1) ? 1.0f : 0.0f, v0 = (flip & 2) ? 1.0f : 0.0f;
                SDL_Vertex v[4] = {};
                const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
                const float us[4] = {u0, 1 - u0, 1 - u0, u0}, vs[4] = {v0, v0, 1 - v0, 1 - v0};
                for (int i = 0; i < 4; ++i) {
                    v[i].position = SDL_FPoint{xs[i], ys[i]};
                    v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
                    v[i].color = SDL_Color{255, 255, 255, 255};
                }
                for (SDL_Renderer* rr : r) SDL_RenderSetClipRect(rr, &clip);
                g.DrawGeometry(t[0], v, 4, quad, 6);
                SDL_RenderGeometry(ref.renderer, t[1], v, 4, quad, 6);
                SDL_RenderFlush(ref.renderer);
                const auto a = rendertest::ScreenPixels(g), b = ref.Pixels();
                ASSERT_EQ(a, b) << "side " << side << " offset " << off << " flip " << flip << "; "
                                << FirstDifference(a, b);
            }
    for (auto* tex : t) SDL_DestroyTexture(tex);
    SDL_DestroyTexture(background);
}

// Textured triangles of every kind the models give: flat and shaded, opaque and see-through,
// replacing or blended, small and far larger than the picture, facing either way, and corners
// beyond the reach of SDL's 32-bit steps (left to SDL).
TEST(TextureCopyTest, TexturedTrianglesMatchSdlPixelForPixel) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(13);
    std::uniform_int_distribution<int> size(1, 40), byte(0, 255), count(1, 5);
    std::uniform_real_distribution<float> uv(0.0f, 1.0f);
    const uint64_t before = Graphics::SurfaceCopies();
    for (int round = 0; round < 2000; ++round) {
        PutBackground(g, background, ref, gen);
        // SDL keeps a texture coordinate times the doubled area in 32 bits and reads past the texture
        // beyond that: far corners come with a one-pixel texture, large ones stay within its reach.
        const bool far = round % 5 == 0;
        const int tw = far ? 1 : size(gen), th = far ? 1 : size(gen);
        const auto px = Noise(gen, tw * th);
        SDL_Texture* t[2];
        SDL_Renderer* r[2] = {g.Renderer(), ref.renderer};
        for (int i = 0; i < 2; ++i) {
            t[i] = SDL_CreateTexture(r[i], SDL_PIXELFORMAT_ARGB8888,
                                     i == 0 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, tw, th);
            SDL_UpdateTexture(t[i], nullptr, px.data(), tw * 4);
            SDL_SetTextureBlendMode(t[i], round % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        const float reach = far ? 5000.0f : round % 5 == 1 ? 1500.0f : 40.0f;
        std::uniform_real_distribution<float> pos(-reach, reach + kW);
        std::vector<SDL_Vertex> v;
        std::vector<int> indices;
        const int n = count(gen);
        for (int k = 0; k < n; ++k) {
            const int kind = byte(gen) % 4;  // 0 white, 1 one colour, 2 shaded opaque, 3 shaded see-through
            SDL_Color c{255, 255, 255, 255};
            if (kind == 1)
                c = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                              static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen) | 1)};
            for (int j = 0; j < 3; ++j) {
                SDL_Vertex x{};
                x.position = SDL_FPoint{pos(gen), pos(gen)};
                x.tex_coord = SDL_FPoint{uv(gen), uv(gen)};
                x.color = c;
                if (kind >= 2)
                    x.color = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                        static_cast<uint8_t>(byte(gen)),
                                        static_cast<uint8_t>(kind == 2 ? 255 : byte(gen))};
                indices.push_back(static_cast<int>(v.size()));
                v.push_back(x);
            }
        }
        const bool clipped = round % 3 == 0;
        const SDL_Rect clip{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50, byte(gen) % 40};
        for (SDL_Renderer* rr : r) SDL_RenderSetClipRect(rr, clipped ? &clip : nullptr);
        g.DrawGeometry(t[0], v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
        SDL_RenderGeometry(ref.renderer, t[1], v.data(), static_cast<int>(v.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(ref.renderer);
        for (auto* tex : t) SDL_DestroyTexture(tex);
        const auto a = rendertest::ScreenPixels(g), b = ref.Pixels();
        if (a == b) continue;
        std::string corners;
        for (const auto& x : v)
            corners += " (" + std::to_string(x.position.x) + "," + std::to_string(x.position.y) + " uv " +
                       std::to_string(x.tex_coord.x) + "," + std::to_string(x.tex_coord.y) + ")";
        FAIL() << "round " << round << " texture " << tw << "x" << th << " clipped " << clipped << corners
               << "; " << FirstDifference(a, b);
    }
    EXPECT_GT(Graphics::SurfaceCopies() - before, 2000u);
    SDL_DestroyTexture(background);
}

// The same texture under both renderers: streaming for the surface's copies, static for SDL's.
void MakeTextures(Graphics& g, Reference& ref, const std::vector<uint32_t>& px, int w, int h,
                  SDL_BlendMode mode, SDL_Texture* t[2]) {
    SDL_Renderer* r[2] = {g.Renderer(), ref.renderer};
    for (int i = 0; i < 2; ++i) {
        t[i] = SDL_CreateTexture(r[i], SDL_PIXELFORMAT_ARGB8888,
                                 i == 0 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t[i], nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t[i], mode);
    }
}

// The same geometry drawn by both (then the textures go); empty when the screens agree, else where they part.
std::string DrawBoth(Graphics& g, Reference& ref, SDL_Texture* t[2], const SDL_Vertex* v, int vertexCount,
                     const int* indices, int indexCount) {
    g.DrawGeometry(t[0], v, vertexCount, indices, indexCount);
    SDL_RenderGeometry(ref.renderer, t[1], v, vertexCount, indices, indexCount);
    SDL_RenderFlush(ref.renderer);
    for (int i = 0; i < 2; ++i) SDL_DestroyTexture(t[i]);
    const auto a = rendertest::ScreenPixels(g), b = ref.Pixels();
    return a == b ? std::string() : FirstDifference(a, b);
}

// Tile grids as mesh renderers give them: every triangle with corners of its own, two to a tile
// (top left, bottom right, bottom left; then bottom right, top left, top right), so SDL draws
// them one by one. Each tile's pair is drawn in one pass where it makes an upright rect, and must
// leave exactly the two triangles' pixels: shared edges drawn once, texels picked alike.
struct TileGrid {
    const char* what;
    float x, y, w, h;  // the first tile on the screen
    int cols, rows;
    int turn;  // texture corners: 1 mirrored across, 2 upside down, 4 swapped over the diagonal
    SDL_Color color;
    SDL_BlendMode mode;
    bool clipped;
    SDL_Rect clip;
    int bent;     // 1 one texture corner off the rect, 2 one screen corner off it, 3 one corner shaded
    bool merged;  // whether the pairs are copied in one pass
};

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The texture is 64 x 40: tiles of 16 x 16 texels, the last one on its far edges.
std::vector<SDL_Vertex> TileVertices(const TileGrid& g, std::mt19937& gen) {
    std::uniform_int_distribution<int> tile(0, 7);
    std::vector<SDL_Vertex> v;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) {
            const int t = (r * g.cols + c) % 3 == 2 ? 7 : tile(gen);
            const float u0 = static_cast<float>(t % 4) * 16.0f / 64.0f, u1 = u0 + 16.0f / 64.0f;
            const float v0 = t >= 4 ? 24.0f / 40.0f : 0.0f, v1 = v0 + 16.0f / 40.0f;
            // Corners top left, top right, bottom left, bottom right.
            SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
            if (g.turn & 1) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
            if (g.turn & 2) std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);
            if (g.turn & 4) std::swap(uv[1], uv[2]);
            const float x0 = g.x + static_cast<float>(c) * g.w, y0 = g.y + static_cast<float>(r) * g.h;
            SDL_FPoint at[4] = {{x0, y0}, {x0 + g.w, y0}, {x0, y0 + g.h}, {x0 + g.w, y0 + g.h}};
            SDL_Color color[4] = {g.color, g.color, g.color, g.color};
            if (g.bent == 1) uv[3].x -= 3.0f / 64.0f;
            if (g.bent == 2) at[3].x += 3.0f;
            if (g.bent == 3) color[1].g = 90;
            for (int k : {0, 3, 2, 3, 0, 1}) {
                SDL_Vertex x{};
                x.position = at[k];
                x.tex_coord = uv[k];
                x.color = color[k];
                v.push_back(x);
            }
        }
    return v;
}

TEST(TextureCopyTest, TileGridsOfSeparateTrianglesMatchSdl) {
    const SDL_Rect none{};
    const SDL_Color tinted{200, 120, 255, 255}, faded{255, 255, 255, 140};
    // clang-format off
    const TileGrid grids[] = {
        {"whole pixels, twice the texels",       3, 2, 32, 32, 2, 1, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"odd offsets, stretched unevenly",   -7.3f, 5.6f, 13.5f, 11.25f, 5, 4, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"shrunk below the texels",            4.5f, 3.2f, 9.7f, 7.1f, 6, 5, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"mirrored across",                    2.2f, 1.9f, 17.0f, 15.3f, 3, 3, 1, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"upside down",                        2.2f, 1.9f, 17.0f, 15.3f, 3, 3, 2, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"half a turn",                        2.2f, 1.9f, 17.0f, 15.3f, 3, 3, 3, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"over the diagonal",                  2.2f, 1.9f, 17.0f, 15.3f, 3, 3, 4, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"a quarter turn",                     2.2f, 1.9f, 17.0f, 15.3f, 3, 3, 5, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"past the left and top edges",      -11.6f, -9.4f, 21.3f, 18.8f, 4, 4, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"past the right and bottom edges",   40.3f, 30.7f, 12.6f, 10.2f, 3, 3, 6, kWhite, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"cut by the clip",                    1.5f, 0.5f, 14.2f, 12.9f, 4, 4, 4, kWhite, SDL_BLENDMODE_BLEND, true, {9, 7, 31, 23}, 0, true},
        {"tinted",                             0.4f, 0.4f, 15.5f, 14.5f, 4, 3, 0, tinted, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"faded",                              0.4f, 0.4f, 15.5f, 14.5f, 4, 3, 1, faded, SDL_BLENDMODE_BLEND, false, none, 0, true},
        {"replacing",                          0.4f, 0.4f, 15.5f, 14.5f, 4, 3, 0, kWhite, SDL_BLENDMODE_NONE, false, none, 0, true},
        {"replacing, tinted and faded",        0.4f, 0.4f, 15.5f, 14.5f, 4, 3, 2, {90, 200, 30, 77}, SDL_BLENDMODE_NONE, false, none, 0, true},
        {"texture skewed",                     1.5f, 2.5f, 18.0f, 13.0f, 3, 3, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 1, false},
        {"screen corner out of the rect",      1.5f, 2.5f, 18.0f, 13.0f, 3, 3, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 2, false},
        {"one corner shaded",                  1.5f, 2.5f, 18.0f, 13.0f, 3, 3, 0, kWhite, SDL_BLENDMODE_BLEND, false, none, 3, false},
    };
    // clang-format on
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(21);
    for (const TileGrid& grid : grids) {
        SCOPED_TRACE(grid.what);
        PutBackground(g, background, ref, gen);
        const auto px = Noise(gen, 64 * 40, 5);
        SDL_Texture* t[2];
        MakeTextures(g, ref, px, 64, 40, grid.mode, t);
        const std::vector<SDL_Vertex> v = TileVertices(grid, gen);
        std::vector<int> indices(v.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);

        // The first tile's pair alone, straight to the copy.
        std::vector<uint32_t> scratch(kW * kH);
        engine::FillSurface32 surface{scratch.data(), kW, 0, 0, kW, kH};
        const engine::CopySource source{px.data(), 64, 64, 40};
        const SDL_Vertex* first[3] = {&v[0], &v[1], &v[2]};
        const SDL_Vertex* second[3] = {&v[3], &v[4], &v[5]};
        EXPECT_EQ(engine::CopyTrianglePair(surface, kW, kH, source, first, second,
                                           grid.mode == SDL_BLENDMODE_BLEND),
                  grid.merged);

        for (SDL_Renderer* rr : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(rr, grid.clipped ? &grid.clip : nullptr);
        const std::string difference = DrawBoth(g, ref, t, v.data(), static_cast<int>(v.size()),
                                                indices.data(), static_cast<int>(indices.size()));
        EXPECT_EQ(difference, "");
    }
    SDL_DestroyTexture(background);
}

// Grids of every size and place, turned every way, in every mode: the rounding of the texel
// steps at many tile sizes and offsets.
TEST(TextureCopyTest, RandomTileGridsMatchSdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(34);
    std::uniform_real_distribution<float> pos(-30.0f, kW + 5.0f), side(0.5f, 45.0f);
    std::uniform_int_distribution<int> byte(0, 255), count(1, 4);
    for (int round = 0; round < 600; ++round) {
        PutBackground(g, background, ref, gen);
        TileGrid grid{"random",
                      pos(gen),
                      pos(gen),
                      side(gen),
                      side(gen),
                      count(gen),
                      count(gen),
                      byte(gen) % 8,
                      kWhite,
                      round % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                      round % 3 == 0,
                      SDL_Rect{byte(gen) % kW - 4, byte(gen) % kH - 4, byte(gen) % 50, byte(gen) % 40},
                      0,
                      true};
        if (round % 5 == 1)
            grid.color = SDL_Color{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                                   static_cast<uint8_t>(byte(gen)), 255};
        if (round % 7 == 2) grid.color.a = static_cast<uint8_t>(byte(gen));
        const auto px = Noise(gen, 64 * 40, round % 2 == 0 ? 1 : 7);
        SDL_Texture* t[2];
        MakeTextures(g, ref, px, 64, 40, grid.mode, t);
        const std::vector<SDL_Vertex> v = TileVertices(grid, gen);
        std::vector<int> indices(v.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        for (SDL_Renderer* rr : {g.Renderer(), ref.renderer})
            SDL_RenderSetClipRect(rr, grid.clipped ? &grid.clip : nullptr);
        const std::string difference = DrawBoth(g, ref, t, v.data(), static_cast<int>(v.size()),
                                                indices.data(), static_cast<int>(indices.size()));
        if (difference.empty()) continue;
        FAIL() << "round " << round << " at " << grid.x << "," << grid.y << " tiles " << grid.w << "x"
               << grid.h << " turn " << grid.turn << "; " << difference;
    }
    SDL_DestroyTexture(background);
}

// A triangle that would pair with the next one is drawn alone when SDL reads that next one and
// the one after it as a rect copy of their own.
TEST(TextureCopyTest, APairGivesWayToTheRectSdlReadsAfterIt) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(8);
    PutBackground(g, background, ref, gen);
    const auto px = Noise(gen, 16 * 16);
    SDL_Texture* t[2];
    MakeTextures(g, ref, px, 16, 16, SDL_BLENDMODE_BLEND, t);
    auto corner = [](float x, float y, float u, float v) {
        SDL_Vertex k{};
        k.position = SDL_FPoint{x, y};
        k.tex_coord = SDL_FPoint{u, v};
        k.color = kWhite;
        return k;
    };
    // A lone half of a tile, the other half on corners of its own, and a last triangle sharing its
    // diagonal: SDL draws the first alone and copies the other two as one rect over it.
    const SDL_Vertex v[] = {corner(3, 4, 0, 0),   corner(40, 30, 1, 1), corner(3, 30, 0, 1),
                            corner(40, 30, 1, 1), corner(3, 4, 0, 0),   corner(40, 4, 1, 0),
                            corner(3, 30, 0, 1)};
    const int indices[] = {0, 1, 2, 3, 4, 5, 4, 3, 6};
    EXPECT_EQ(DrawBoth(g, ref, t, v, 7, indices, 9), "");
    SDL_DestroyTexture(background);
}

// What the in-place copy cannot read or does not follow is left to SDL, with SDL's pixels.
TEST(TextureCopyTest, TexturesItCannotFollowAreCopiedBySdl) {
    Graphics g;
    ASSERT_TRUE(g.Open(Graphics::eBackend::Offscreen, kW, kH));
    Reference ref;
    SDL_Texture* background = MakeBackground(g);
    std::mt19937 gen(9);
    struct Case {
        const char* what;
        int access;
        SDL_BlendMode mode;
        SDL_ScaleMode scale;
        Uint32 format;
    };
    const Case cases[] = {
        {"static texture", SDL_TEXTUREACCESS_STATIC, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest,
         SDL_PIXELFORMAT_ARGB8888},
        {"added colours", SDL_TEXTUREACCESS_STREAMING, SDL_BLENDMODE_ADD, SDL_ScaleModeNearest,
         SDL_PIXELFORMAT_ARGB8888},
        {"linear scaling", SDL_TEXTUREACCESS_STREAMING, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear,
         SDL_PIXELFORMAT_ARGB8888},
        {"other pixel order", SDL_TEXTUREACCESS_STREAMING, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest,
         SDL_PIXELFORMAT_ABGR8888},
    };
    for (const Case& c : cases) {
        PutBackground(g, background, ref, gen);
        const auto px = Noise(gen, 20 * 16);
        SDL_Texture* t[2];
        SDL_Renderer* r[2] = {g.Renderer(), ref.renderer};
        for (int i = 0; i < 2; ++i) {
            t[i] = SDL_CreateTexture(r[i], c.format, i == 0 ? c.access : SDL_TEXTUREACCESS_STATIC, 20, 16);
            SDL_UpdateTexture(t[i], nullptr, px.data(), 20 * 4);
            SDL_SetTextureBlendMode(t[i], c.mode);
            SDL_SetTextureScaleMode(t[i], c.scale);
        }
        const SDL_FRect dst{3.5f, -4.0f, 37.0f, 29.0f};
        const uint64_t before = Graphics::SurfaceCopies();
        g.CopyTexture(t[0], nullptr, &dst);
        SDL_RenderCopyF(ref.renderer, t[1], nullptr, &dst);
        SDL_RenderFlush(ref.renderer);
        EXPECT_EQ(Graphics::SurfaceCopies(), before) << c.what;
        EXPECT_EQ(rendertest::ScreenPixels(g), ref.Pixels()) << c.what;
        for (auto* tex : t) SDL_DestroyTexture(tex);
    }
    SDL_DestroyTexture(background);
}

}  // namespace
