// A frame's paints wait and land band by band on several threads: the picture must be the one the
// same draws give made at once, and SDL's own, whatever the band size and thread count.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareReference.h"

namespace {

using engine::Color32;
using engine::Graphics;

// 83 rows are no multiple of the band heights above 1 tested below, for example 83 = 11 * 7 + 6,
// so a shorter rest is left over.
constexpr int kW = 97, kH = 83;

// One draw of a random frame, made alike on every device.
struct Draw {
    // The kind decides which fields count: fills read rect, color and blend, meshes read vertices
    // and indices, copies add texture, src and flip, and a Clip reads just clipped and clip.
    // StageMeshes reads rect and color for its fill, then both meshes.
    enum eKind { Fill, Mesh, StageMeshes, Copy, Quad, Tiles, Clip, SdlRect, SdlCopy } kind = Fill;
    SDL_FRect rect{};
    SDL_Color color{};
    bool blend = false;
    std::vector<SDL_Vertex> vertices, second;  // second: the mesh after a held one (may be empty)
    std::vector<int> indices, secondIndices;
    int texture = 0;
    // When false, src is ignored and a null source rect asks for the whole texture.
    bool hasSrc = false;
    SDL_Rect src{};
    // Holds SDL_RendererFlip bits: 1 across, 2 upside down, 3 both.
    int flip = 0;
    bool clipped = false;
    SDL_Rect clip{};
};

struct Frame {
    // Order matters: later draws paint over earlier ones, and a Clip stays in force until the next
    // Clip or the end of the frame.
    std::vector<Draw> draws;
};

constexpr int kTextures = 4;
// Sizes of the textures: small sprites, a picture larger than the screen, an opaque one.
constexpr int kTexW[kTextures] = {7, 23, 130, 40}, kTexH[kTextures] = {5, 16, 90, 24};

std::vector<uint32_t> TexturePixels(int index) {
    // The seed depends on the index alone, so each device that asks for a texture gets identical
    // pixels.
    std::mt19937 gen(static_cast<uint32_t>(100 + index));
    std::vector<uint32_t> px(static_cast<size_t>(kTexW[index] * kTexH[index]));
    for (size_t i = 0; i < px.size(); ++i) {
        px[i] = gen();
        if (index == 3 || (i / 5) % 3 == 0) px[i] |= 0xff000000u;  // opaque, or opaque in runs
        // Runs after the opaque step and wins where both apply: pixels 63 and 64 of a texture are
        // made opaque above and cleared here. The colour bits stay, so a blend that ignored zero
        // alpha would show them. Texture 3 is left out and so keeps full alpha everywhere.
        if (index != 3 && (i / 7) % 4 == 1) px[i] &= 0x00ffffffu;  // clear runs
    }
    return px;
}

// alphaKind 0 gives an opaque colour, 1 a random alpha and 2 a fully clear one. The bytes are
// drawn inside braces, which C++ evaluates left to right, so a seed gives the same colour on each
// run.
SDL_Color RandomColor(std::mt19937& gen, int alphaKind) {
    std::uniform_int_distribution<int> byte(0, 255);
    SDL_Color c{static_cast<uint8_t>(byte(gen)), static_cast<uint8_t>(byte(gen)),
                static_cast<uint8_t>(byte(gen)), 255};
    if (alphaKind == 1) c.a = static_cast<uint8_t>(byte(gen));
    if (alphaKind == 2) c.a = 0;
    return c;
}

// Triangles of their own corners (so SDL reads none as a rect): small ones as models give, or
// large ones as stages and grounds.
void AddTriangles(std::mt19937& gen, int count, bool large, std::vector<SDL_Vertex>& v,
                  std::vector<int>& idx) {
    // Centres run from -15 to 112 across, so some triangles hang over the screen edge or miss it,
    // and big corner offsets of up to 140 can span the whole screen.
    std::uniform_real_distribution<float> at(-15.0f, kW + 15.0f), small(-9.0f, 9.0f), big(-140.0f, 140.0f);
    std::uniform_int_distribution<int> alpha(0, 5), shade(0, 2);
    for (int t = 0; t < count; ++t) {
        // Scaled by kH / kW to fit the height: 112 becomes about 95.8 and -15 about -12.8.
        const float cx = at(gen), cy = at(gen) * kH / kW;
        // Four of six values give opaque triangles; otherwise a second roll picks random or zero
        // alpha, so each of those comes up about one time in six.
        const int a = alpha(gen) < 4 ? 0 : alpha(gen) % 2 + 1;
        const SDL_Color flat = RandomColor(gen, a);
        const bool shaded = shade(gen) == 0;
        for (int k = 0; k < 3; ++k) {
            SDL_Vertex x{};
            x.position =
                SDL_FPoint{cx + (large ? big(gen) : small(gen)), cy + (large ? big(gen) : small(gen))};
            // A shaded triangle rolls a new colour for each corner but keeps one alpha kind, so an
            // opaque triangle stays opaque at all three corners.
            x.color = shaded ? RandomColor(gen, a) : flat;
            // The index is taken from the current size before the push, so triangles can be
            // appended to a mesh that already holds others, as RandomFrame does after AddBands.
            idx.push_back(static_cast<int>(v.size()));
            v.push_back(x);
        }
    }
}

// Bands across the whole clip, a colour at each end (as skies are), two triangles of their own.
void AddBands(std::mt19937& gen, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    std::uniform_real_distribution<float> y(-10.0f, kH + 10.0f);
    float y0 = y(gen), y1 = y(gen);
    // Keeps y0 as the upper edge, so that the colour named top really lies above the one named
    // bottom.
    if (y0 > y1) std::swap(y0, y1);
    const SDL_Color top = RandomColor(gen, 0), bottom = RandomColor(gen, 0);
    // Both sides lie one pixel outside the screen, so the bands span its full width and no edge
    // column depends on how a triangle's side is rounded.
    const SDL_FPoint p[4] = {{-1.0f, y0}, {kW + 1.0f, y0}, {-1.0f, y1}, {kW + 1.0f, y1}};
    const SDL_Color c[4] = {top, top, bottom, bottom};
    // Corners 1 and 2 form the shared diagonal, but they are pushed twice, giving six vertices
    // with none shared between the triangles.
    for (int k : {0, 1, 2, 1, 3, 2}) {
        SDL_Vertex x{};
        x.position = p[k];
        x.color = c[k];
        idx.push_back(static_cast<int>(v.size()));
        v.push_back(x);
    }
}

SDL_FRect RandomRect(std::mt19937& gen) {
    // Extents start at -2, so empty, negative and thinner than a pixel rects turn up too, and
    // positions can put a rect wholly outside the screen.
    std::uniform_real_distribution<float> pos(-25.0f, kW + 5.0f), ext(-2.0f, 70.0f);
    return SDL_FRect{pos(gen), pos(gen) * kH / kW, ext(gen), ext(gen)};
}

// Four corners of an upright textured rect, from the top left (SDL reads it as a copy) or the bottom
// left (as the UI gives them: two triangles); texture corners flipped either way or turned.
void AddQuad(std::mt19937& gen, Draw& d) {
    std::uniform_int_distribution<int> kind(0, 7);
    std::uniform_real_distribution<float> uv(0.0f, 1.0f);
    const SDL_FRect r = RandomRect(gen);
    // 0 and 7 leave a plain quad, 1 and 2 mirror the texture, 3 takes random texture corners that
    // may also run backwards, 4 starts at the bottom left, and 5 and 6 break the rect or its
    // single colour further down.
    const int k = kind(gen);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (k == 1) std::swap(u0, u1);
    if (k == 2) std::swap(v0, v1);
    if (k == 3) u0 = uv(gen), v0 = uv(gen), u1 = uv(gen), v1 = uv(gen);
    const bool fromTop = k != 4;
    const SDL_Color c = gen() % 3 == 0 ? RandomColor(gen, 1) : SDL_Color{255, 255, 255, 255};
    const float xs[4] = {r.x, r.x + r.w, r.x + r.w, r.x};
    // With fromTop false the corners start at the bottom left instead. The texture rows below are
    // swapped in the same way, so the picture stays upright and just the corner order changes.
    const float ys[4] = {fromTop ? r.y : r.y + r.h, fromTop ? r.y : r.y + r.h, fromTop ? r.y + r.h : r.y,
                         fromTop ? r.y + r.h : r.y};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {fromTop ? v0 : v1, fromTop ? v0 : v1, fromTop ? v1 : v0, fromTop ? v1 : v0};
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex x{};
        x.position = SDL_FPoint{xs[i], ys[i]};
        x.tex_coord = SDL_FPoint{us[i], vs[i]};
        x.color = c;
        d.vertices.push_back(x);
    }
    if (k == 5) d.vertices[2].position.x += 2.5f;  // skewed: triangles
    if (k == 6) d.vertices[1].color.g = 40;        // shaded: triangles
    d.indices = {0, 1, 2, 0, 2, 3};
}

// A grid of tiles, each two triangles of their own corners: copied a pair at a time.
void AddTiles(std::mt19937& gen, Draw& d) {
    std::uniform_real_distribution<float> pos(-20.0f, kW * 0.7f), side(3.0f, 19.0f);
    const float x = pos(gen), y = pos(gen), w = side(gen), h = side(gen);
    // Two bits: 1 mirrors each tile across, 2 upside down, 3 does both.
    const int flipped = static_cast<int>(gen() % 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Each tile works out its corners anew, so x0 + w of one tile and x0 of the next may
            // differ in the last bits of the float.
            const float x0 = x + static_cast<float>(c) * w, y0 = y + static_cast<float>(r) * h;
            const SDL_FPoint at[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
            // Each tile shows the top left quarter of the texture. AddTiles leaves d.texture at 0,
            // the 7 by 5 sprite, so a quarter is 3.5 by 2.5 texels and its far edges fall inside a
            // texel.
            SDL_FPoint uv[4] = {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}};
            if (flipped & 1) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
            if (flipped & 2) std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);
            // Both triangles hold the diagonal from corner 0 to corner 3. Each has its own three
            // vertices, so a pair has to be recognised by position and not by index.
            for (int k : {0, 3, 2, 3, 0, 1}) {
                SDL_Vertex v{};
                v.position = at[k];
                v.tex_coord = uv[k];
                v.color = SDL_Color{255, 255, 255, 255};
                d.indices.push_back(static_cast<int>(d.vertices.size()));
                d.vertices.push_back(v);
            }
        }
}

Frame RandomFrame(uint32_t seed) {
    // The seed settles the whole frame, so a seed printed by a failure rebuilds it. The standard
    // leaves the distributions' algorithms open, so another standard library may build a different
    // frame from it.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> kind(0, 11), count(1, 40), texture(0, kTextures - 1), flip(0, 3);
    Frame f;
    // Every frame starts opaque, as the screens' do: a fill, or a stage held over a clear.
    Draw first;
    // Even seeds start with a fill and odd ones with stage meshes; of those, seeds 1, 5, 9 and so
    // on also get a second mesh.
    first.kind = seed % 2 == 0 ? Draw::Fill : Draw::StageMeshes;
    first.rect = SDL_FRect{0, 0, kW, kH};
    first.color = RandomColor(gen, 0);
    if (first.kind == Draw::StageMeshes) {
        AddBands(gen, first.vertices, first.indices);
        AddTriangles(gen, 3, true, first.vertices, first.indices);
        if (seed % 4 == 1) AddBands(gen, first.second, first.secondIndices);
    }
    f.draws.push_back(first);
    // Gives 6 to 25 draws after the opening one: seed 19 makes 25 and seed 20 starts again at 6.
    const int draws = 6 + static_cast<int>(seed % 20);
    for (int i = 0; i < draws; ++i) {
        Draw d;
        // Twelve values for fewer kinds: fills, meshes, copies and quads own two cases each and
        // come up twice as often as the others.
        switch (kind(gen)) {
            case 0:
            case 1:
                d.kind = Draw::Fill;
                d.rect = RandomRect(gen);
                d.blend = gen() % 2 == 0;
                // Needs d.blend from the line before: a fill that does not blend gets an opaque
                // colour, a blended one a random alpha.
                d.color = RandomColor(gen, d.blend ? 1 : 0);
                break;
            case 2:
                d.kind = Draw::Mesh;
                AddTriangles(gen, count(gen), false, d.vertices, d.indices);
                break;
            case 3:
                d.kind = Draw::Mesh;
                // One to five large triangles go in first, so the small ones that follow lie over
                // them within a single mesh.
                AddTriangles(gen, 1 + count(gen) / 10, true, d.vertices, d.indices);
                AddTriangles(gen, count(gen), false, d.vertices, d.indices);
                break;
            case 4:
            case 5:
                d.kind = Draw::Copy;
                d.texture = texture(gen);
                d.rect = RandomRect(gen);
                if (gen() % 3 == 0) d.rect.w = static_cast<float>(kTexW[d.texture]);  // straight
                if (gen() % 3 == 0) d.rect.h = static_cast<float>(kTexH[d.texture]);
                d.hasSrc = gen() % 2 == 0;
                // The source starts inside the texture but may run past its edge: on the 7 by 5
                // sprite, x 4 with width 7 reaches 11. SDL cuts such a source to the texture, and
                // Graphics must match it.
                d.src = SDL_Rect{static_cast<int>(gen() % 5), static_cast<int>(gen() % 4),
                                 1 + static_cast<int>(gen() % kTexW[d.texture]),
                                 1 + static_cast<int>(gen() % kTexH[d.texture])};
                d.flip = gen() % 3 == 0 ? flip(gen) : 0;
                d.color = gen() % 3 == 0 ? RandomColor(gen, 1) : SDL_Color{255, 255, 255, 255};
                d.blend = gen() % 4 != 0;
                break;
            case 6:
            case 7:
                d.kind = Draw::Quad;
                d.texture = texture(gen) % 2;
                AddQuad(gen, d);
                break;
            case 8:
                d.kind = Draw::Tiles;
                AddTiles(gen, d);
                break;
            case 9:
                d.kind = Draw::Clip;
                d.clipped = gen() % 3 != 0;
                // The clip may begin up to five pixels outside the screen, and since both sizes
                // start at 0 it may also be empty.
                d.clip = SDL_Rect{static_cast<int>(gen() % kW) - 5, static_cast<int>(gen() % kH) - 5,
                                  static_cast<int>(gen() % 80), static_cast<int>(gen() % 70)};
                break;
            case 10: {
                // Two triangles on two shared corners: SDL fills them itself.
                d.kind = Draw::SdlRect;
                const SDL_FRect r = RandomRect(gen);
                const SDL_Color c = RandomColor(gen, 1);
                const SDL_FPoint p[4] = {
                    {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
                for (const SDL_FPoint& q : p) {
                    SDL_Vertex v{};
                    v.position = q;
                    v.color = c;
                    d.vertices.push_back(v);
                }
                d.indices = {0, 1, 2, 0, 2, 3};
                break;
            }
            default:
                // A texture scaled smoothly: SDL copies it itself.
                d.kind = Draw::SdlCopy;
                // Both drawing functions read just rect for this kind; the smooth texture has the
                // pixels of texture 1, which is what this index records.
                d.texture = 1;
                d.rect = RandomRect(gen);
                d.color = SDL_Color{255, 255, 255, 255};
                d.blend = true;
                break;
        }
        f.draws.push_back(d);
    }
    return f;
}

// A device's own textures, the same pixels on each.
struct Textures {
    SDL_Texture* t[kTextures] = {};
    SDL_Texture* smooth = nullptr;
    // Access differs between devices while pixels do not. The object must go before its renderer,
    // because SDL_DestroyRenderer frees the renderer's textures itself.
    Textures(SDL_Renderer* r, bool streaming) {
        const int access = streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
        for (int i = 0; i < kTextures; ++i) {
            const auto px = TexturePixels(i);
            t[i] = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, kTexW[i], kTexH[i]);
            // The pitch is in bytes, four for each ARGB pixel: 28 for the texture 7 wide.
            SDL_UpdateTexture(t[i], nullptr, px.data(), kTexW[i] * 4);
            SDL_SetTextureBlendMode(t[i], SDL_BLENDMODE_BLEND);
        }
        const auto px = TexturePixels(1);
        // A second texture with the same pixels, since the scale mode is stored on the texture and
        // would otherwise smooth the ordinary copies as well.
        smooth = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, kTexW[1], kTexH[1]);
        SDL_UpdateTexture(smooth, nullptr, px.data(), kTexW[1] * 4);
        SDL_SetTextureBlendMode(smooth, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(smooth, SDL_ScaleModeLinear);
    }
    ~Textures() {
        for (SDL_Texture* x : t) SDL_DestroyTexture(x);
        SDL_DestroyTexture(smooth);
    }
    // A copy would hold the same pointers, and both destructors would destroy them.
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
};

// These values live on the texture and the next Copy of it overwrites them. A paint that waits
// must therefore land with the values of its own turn, or the banded picture would differ from the
// one made at once.
void PrepareCopy(SDL_Texture* t, const Draw& d) {
    SDL_SetTextureColorMod(t, d.color.r, d.color.g, d.color.b);
    SDL_SetTextureAlphaMod(t, d.color.a);
    SDL_SetTextureBlendMode(t, d.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void DrawOn(Graphics& g, Textures& tex, const Frame& f) {
    // The clip outlasts a frame on the renderer, so the last Clip of the frame before, or of a
    // first try that DrawFrame repeats, would otherwise cut the opening draw.
    SDL_RenderSetClipRect(g.Renderer(), nullptr);
    for (const Draw& d : f.draws) {
        const int n = static_cast<int>(d.vertices.size()), k = static_cast<int>(d.indices.size());
        switch (d.kind) {
            case Draw::Fill:
                g.FillRect(d.rect.x, d.rect.y, d.rect.w, d.rect.h,
                           Color32(d.color.r, d.color.g, d.color.b, d.color.a), d.blend);
                break;
            case Draw::StageMeshes:
                // The order counts: fill, hold, one or two meshes, then LandFill to close the
                // group. The result must equal a plain fill followed by the same meshes, which is
                // how DrawOnSdl makes it.
                g.FillRectUnder(d.rect.x, d.rect.y, d.rect.w, d.rect.h,
                                Color32(d.color.r, d.color.g, d.color.b, d.color.a));
                g.HoldNextMesh();
                g.DrawGeometry(nullptr, d.vertices.data(), n, d.indices.data(), k);
                if (!d.second.empty())
                    g.DrawGeometry(nullptr, d.second.data(), static_cast<int>(d.second.size()),
                                   d.secondIndices.data(), static_cast<int>(d.secondIndices.size()));
                g.LandFill();
                break;
            case Draw::Mesh:
            case Draw::SdlRect:
                g.DrawGeometry(nullptr, d.vertices.data(), n, d.indices.data(), k);
                break;
            case Draw::Copy:
                PrepareCopy(tex.t[d.texture], d);
                g.CopyTexture(tex.t[d.texture], d.hasSrc ? &d.src : nullptr, &d.rect, d.flip);
                break;
            case Draw::SdlCopy:
                g.CopyTexture(tex.smooth, nullptr, &d.rect);
                break;
            case Draw::Quad:
            case Draw::Tiles:
                // An earlier Copy may have left this texture on BLENDMODE_NONE. Its colour
                // modulation needs no reset, as SDL geometry takes colours from the vertices
                // instead.
                SDL_SetTextureBlendMode(tex.t[d.texture], SDL_BLENDMODE_BLEND);
                g.DrawGeometry(tex.t[d.texture], d.vertices.data(), n, d.indices.data(), k);
                break;
            case Draw::Clip:
                // The clip is set on the SDL renderer and not through a Graphics method, so paints
                // still waiting must land under the clip they were drawn with.
                SDL_RenderSetClipRect(g.Renderer(), d.clipped ? &d.clip : nullptr);
                break;
        }
    }
}

// Mirrors DrawOn case by case with plain SDL calls. A new kind of draw has to be added to both, or
// the pictures stop describing the same frame.
void DrawOnSdl(SDL_Renderer* r, Textures& tex, const Frame& f) {
    SDL_RenderSetClipRect(r, nullptr);
    for (const Draw& d : f.draws) {
        const int n = static_cast<int>(d.vertices.size()), k = static_cast<int>(d.indices.size());
        switch (d.kind) {
            case Draw::Fill:
            case Draw::StageMeshes:
                SDL_SetRenderDrawBlendMode(r, d.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(r, &d.rect);
                // SDL blends untextured geometry by the renderer's draw blend mode, so leaving
                // NONE here would make later translucent meshes overwrite what lies below them.
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                // StageMeshes goes on to its meshes; its blend flag is never set, so the fill
                // above was an opaque one.
                if (d.kind == Draw::Fill) break;
                SDL_RenderGeometry(r, nullptr, d.vertices.data(), n, d.indices.data(), k);
                if (!d.second.empty())
                    SDL_RenderGeometry(r, nullptr, d.second.data(), static_cast<int>(d.second.size()),
                                       d.secondIndices.data(), static_cast<int>(d.secondIndices.size()));
                break;
            case Draw::Mesh:
            case Draw::SdlRect:
                SDL_RenderGeometry(r, nullptr, d.vertices.data(), n, d.indices.data(), k);
                break;
            case Draw::Copy:
                PrepareCopy(tex.t[d.texture], d);
                SDL_RenderCopyExF(r, tex.t[d.texture], d.hasSrc ? &d.src : nullptr, &d.rect, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(d.flip));
                break;
            case Draw::SdlCopy:
                SDL_RenderCopyF(r, tex.smooth, nullptr, &d.rect);
                break;
            case Draw::Quad:
            case Draw::Tiles:
                SDL_SetTextureBlendMode(tex.t[d.texture], SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(r, tex.t[d.texture], d.vertices.data(), n, d.indices.data(), k);
                break;
            case Draw::Clip:
                SDL_RenderSetClipRect(r, d.clipped ? &d.clip : nullptr);
                break;
        }
    }
    // SDL may queue render commands; flushing carries them out before the pixels are read.
    SDL_RenderFlush(r);
}

// A frame drawn as the render system draws it: again, whole, where a cover guessed missed.
void DrawFrame(Graphics& g, Textures& tex, const Frame& f, bool banded) {
    // The switch is static and shared by both Graphics objects, so it is set for each frame and
    // put back to true at the end.
    Graphics::SetBanded(banded);
    g.BeginFrame(true);
    DrawOn(g, tex, f);
    // A false result means the picture cannot be used. The second try passes false to BeginFrame
    // and draws all of it again, which works because DrawOn changes nothing in the frame and
    // resets the clip first.
    if (!g.EndFrame()) {
        g.BeginFrame(false);
        DrawOn(g, tex, f);
        g.EndFrame();
    }
    Graphics::SetBanded(true);
}

std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i >= a.size() || i >= b.size()) return "none";
    std::ostringstream text;
    // Pixels lie row by row, kW to a row: index 200 is 6,2, as 200 = 2 * 97 + 6.
    text << "first at " << i % kW << "," << i / kW << ": " << std::hex << a[i] << " vs " << b[i];
    return text.str();
}

struct Setting {
    int threads, bandRows;
};

// Each seed's frame three times over (the covers guessed from the frames before come into play),
// painted in bands and at once, and by SDL.
TEST(BandedFrameTest, FramesPaintedInBandsEqualThePaintsMadeAtOnceAndSdl) {
    // Mixes one to six threads with bands from a single row to 64 of the 83 rows, so both many
    // tiny bands and a few large ones are tried.
    const Setting settings[] = {{1, 1}, {1, 64}, {2, 7}, {3, 13}, {4, 2}, {6, 33}, {8, 5}};
    Graphics banded, atOnce;
    ASSERT_TRUE(banded.Open(Graphics::eBackend::Offscreen, kW, kH));
    ASSERT_TRUE(atOnce.Open(Graphics::eBackend::Offscreen, kW, kH));
    rendertest::SoftwareReference sdl(kW, kH);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    // Declared after the three devices, so these are destroyed before the renderers that own their
    // textures.
    Textures mine(banded.Renderer(), true), theirs(atOnce.Renderer(), true), reference(sdl.renderer, false);
    // The count is static and keeps growing, so just the rise during this test says anything.
    const uint64_t partly = Graphics::PartlyCoveredDraws();
    // Runs on across the settings: seven settings of ten rounds use seeds 1 to 70, so no frame is
    // shared between two settings.
    uint32_t seed = 1;
    for (const Setting& s : settings) {
        engine::RowBands::Configure(s.threads, 0);
        engine::RowBands::SetBandRows(s.bandRows);
        for (int round = 0; round < 10; ++round, ++seed) {
            const Frame f = RandomFrame(seed);
            for (int again = 0; again < 3; ++again) {
                DrawFrame(banded, mine, f, true);
                DrawFrame(atOnce, theirs, f, false);
                DrawOnSdl(sdl.renderer, reference, f);
                const auto a = rendertest::ScreenPixels(banded), b = rendertest::ScreenPixels(atOnce);
                const auto c = sdl.Pixels();
                // Compared before SDL, so a failure here points to banding, while one in the next
                // check alone means both ways of painting differ from SDL. The message is built
                // just on failure.
                ASSERT_EQ(a, b) << "threads " << s.threads << " band " << s.bandRows << " seed " << seed
                                << " frame " << again << "; " << FirstDifference(a, b);
                ASSERT_EQ(a, c) << "against SDL: threads " << s.threads << " band " << s.bandRows << " seed "
                                << seed << " frame " << again << "; " << FirstDifference(a, c);
            }
        }
    }
    // Thread count and band height are static and would otherwise carry over into later tests of
    // the same process.
    engine::RowBands::ConfigureDefault();
    engine::RowBands::SetBandRows(0);
    // The covers came into play.
    EXPECT_GT(Graphics::PartlyCoveredDraws(), partly);
}

}  // namespace
