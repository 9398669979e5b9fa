#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowBands.h"
#include "engine/render/TextureCopy.h"
#include "engine/render/TriangleFill.h"

namespace engine {

namespace {

// The surface as the in-place fills and copies write it, clipped to `area`.
FillSurface32 SurfaceTarget(SDL_Surface* surface, const SDL_Rect& area) {
    FillSurface32 target;
    target.pixels = static_cast<uint32_t*>(surface->pixels);
    target.pitch = surface->pitch / 4;
    target.clipX = area.x;
    target.clipY = area.y;
    target.clipW = area.w;
    target.clipH = area.h;
    return target;
}

// A streaming texture's pixels, locked for reading until SDL_UnlockTexture.
bool LockSource(SDL_Texture* texture, int width, int height, CopySource& source) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    source.pixels = static_cast<const uint32_t*>(pixels);
    source.pitch = pitch / 4;
    source.width = width;
    source.height = height;
    return true;
}

}  // namespace

// A paint waiting for the frame's bands; it owns what it reads.
struct Graphics::Paint {
    int top = 0, bottom = 0;
    std::function<void(int, int)> rows;
};

// The queue's records in blocks that never move: the fill threads read them while more are added.
struct Graphics::PaintBlock {
    std::array<Paint, kPaintBlock> paints;
};

Graphics::Paint& Graphics::PaintAt(uint32_t index) const {
    return m_PaintBlocks[index / kPaintBlock]->paints[index % kPaintBlock];
}

template <class F>
void Graphics::Queue(int top, int bottom, int64_t pixels, F&& rows) {
    if (top >= bottom) return;
    if (!s_Banded || !m_InFrame) {
        LandPaints();
        RowBands::Run(top, bottom, pixels, rows);
        return;
    }
    if (m_PaintCount == kPaintBlock * kPaintBlocks) LandPaints();
    if (m_PaintCount == 0) {
        // The fill threads paint from here on while the frame goes on: nothing SDL still holds may
        // land under them.
        SDL_RenderFlush(m_Renderer);
        m_QueueOpen =
            RowBands::BeginQueue(0, m_Surface->h, RowBands::BandRows(), &Graphics::PaintRange, this);
    }
    auto& block = m_PaintBlocks[m_PaintCount / kPaintBlock];
    if (!block) block = std::make_unique<PaintBlock>();
    Paint& p = block->paints[m_PaintCount % kPaintBlock];
    p.top = top;
    p.bottom = bottom;
    p.rows = std::forward<F>(rows);
    ++m_PaintCount;
    if (m_QueueOpen) {
        m_QueueOpen = RowBands::Publish(this, m_PaintCount);
        if (m_QueueOpen) m_Published = m_PaintCount;
    }
}

void Graphics::PaintRange(void* self, uint32_t from, uint32_t to, int first, int end) {
    const auto& g = *static_cast<const Graphics*>(self);
    for (uint32_t i = from; i < to; ++i) {
        const Paint& p = g.PaintAt(i);
        if (p.top < end && first < p.bottom) p.rows(std::max(first, p.top), std::min(end, p.bottom));
    }
}

void Graphics::Land() {
    LandFill();
    LandPaints();
}

void Graphics::LandPaints() {
    if (m_PaintCount == 0) return;
    if (m_QueueOpen) RowBands::EndQueue(this);
    m_QueueOpen = false;
    // What the fill threads did not take: each band runs every paint that reaches it, in order.
    if (m_Published < m_PaintCount) {
        int top = INT_MAX, bottom = INT_MIN;
        for (uint32_t i = m_Published; i < m_PaintCount; ++i) {
            top = std::min(top, PaintAt(i).top);
            bottom = std::max(bottom, PaintAt(i).bottom);
        }
        auto band = [this](int first, int end) { PaintRange(this, m_Published, m_PaintCount, first, end); };
        RowBands::RunBands(top, bottom, RowBands::BandRows(), band);
    }
    for (uint32_t i = 0; i < m_PaintCount; ++i) PaintAt(i).rows = nullptr;
    m_PaintCount = 0;
    m_Published = 0;
}

// An untextured draw held back until the next one, copied.
struct Graphics::PendingMesh {
    bool active = false;
    SDL_Rect area{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Graphics::Graphics() = default;

Graphics::~Graphics() {
    Close();
}

Result<> Graphics::Open(eBackend backend, int width, int height, const std::string& title) {
    Close();
    if (width <= 0 || height <= 0) return Result<>::Fail("Graphics: bad output size");
    m_Backend = backend;
    m_Width = width;
    m_Height = height;
    s_Current = this;
    Screen::SetSize(width, height);
    switch (backend) {
        case eBackend::None:
            return Result<>::Ok();
        case eBackend::Offscreen:
            // ARGB8888 like the font's line pictures and the uploads, so blits take SDL's
            // same-format blending path instead of converting every pixel.
            m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!m_Surface) return Result<>::Fail(std::string("Graphics: no surface: ") + SDL_GetError());
            m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
            if (!m_Renderer)
                return Result<>::Fail(std::string("Graphics: no software renderer: ") + SDL_GetError());
            break;
        case eBackend::Window:
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                return Result<>::Fail(std::string("Graphics: no video: ") + SDL_GetError());
            m_VideoInit = true;
            m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, 0);
            if (!m_Window) return Result<>::Fail(std::string("Graphics: no window: ") + SDL_GetError());
            m_Renderer =
                SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
            if (!m_Renderer) return Result<>::Fail(std::string("Graphics: no renderer: ") + SDL_GetError());
            break;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    return Result<>::Ok();
}

void Graphics::AddCloseHook(void (*hook)()) {
    for (auto h : s_CloseHooks)
        if (h == hook) return;
    s_CloseHooks.push_back(hook);
}

void Graphics::Close() {
    Land();
    m_Pending.active = false;
    m_HoldMesh = false;
    if (m_PendingMesh) m_PendingMesh->active = false;
    if (m_Renderer)
        for (auto hook : s_CloseHooks) hook();
    for (auto& [key, up] : m_Uploads)
        if (up.handle) SDL_DestroyTexture(up.handle);
    m_Uploads.clear();
    m_Opaque.clear();
    for (auto& [key, t] : m_Targets)
        if (t.handle) SDL_DestroyTexture(t.handle);
    m_Targets.clear();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    m_Renderer = nullptr;
    if (m_Surface) SDL_FreeSurface(m_Surface);
    m_Surface = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_VideoInit = false;
    m_Backend = eBackend::None;
    if (s_Current == this) s_Current = nullptr;
}

SDL_Texture* Graphics::Upload(const std::shared_ptr<Texture>& texture) {
    if (!m_Renderer || !texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return nullptr;
    Uploaded& up = m_Uploads[texture.get()];
    const bool same = up.handle && up.texture.lock() == texture;
    if (same && up.revision == texture->GetRevision()) return up.handle;
    if (up.handle) {
        // Queued copies may read the pixels about to change, or the texture about to go.
        Land();
        int w = 0, h = 0;
        SDL_QueryTexture(up.handle, nullptr, nullptr, &w, &h);
        // A texture at the address of a freed one, or resized: a new upload.
        if (!same || w != texture->GetWidth() || h != texture->GetHeight()) {
            m_Opaque.erase(up.handle);
            SDL_DestroyTexture(up.handle);
            up.handle = nullptr;
        }
    }
    if (!up.handle) {
        // Streaming offscreen, so the surface's copies can read the pixels SDL keeps (a window's
        // renderer would keep a second copy of a streaming texture's pixels).
        up.handle = SDL_CreateTexture(
            m_Renderer, SDL_PIXELFORMAT_ARGB8888,
            m_Backend == eBackend::Offscreen ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            texture->GetWidth(), texture->GetHeight());
        if (!up.handle) {
            m_Uploads.erase(texture.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.handle, SDL_BLENDMODE_BLEND);
    }
    const auto& px = texture->GetPixels();
    std::vector<uint8_t> argb(px.size());
    SDL_ConvertPixels(texture->GetWidth(), texture->GetHeight(), SDL_PIXELFORMAT_RGBA32, px.data(),
                      texture->GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      texture->GetWidth() * 4);
    SDL_UpdateTexture(up.handle, nullptr, argb.data(), texture->GetWidth() * 4);
    up.opaque = true;
    for (size_t i = 3; i < px.size() && up.opaque; i += 4) up.opaque = px[i] == 255;
    m_Opaque[up.handle] = up.opaque;
    up.texture = texture;
    up.revision = texture->GetRevision();
    return up.handle;
}

SDL_Texture* Graphics::TargetOf(const std::shared_ptr<RenderTexture>& target) {
    if (!m_Renderer || !target) return nullptr;
    Target& t = m_Targets[target.get()];
    if (t.handle && !t.texture.expired()) return t.handle;
    if (t.handle) SDL_DestroyTexture(t.handle);
    t.handle = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 target->GetWidth(), target->GetHeight());
    t.texture = target;
    if (!t.handle) {
        Log::Error(std::string("Graphics: no render texture: ") + SDL_GetError());
        m_Targets.erase(target.get());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.handle, SDL_BLENDMODE_BLEND);
    return t.handle;
}

bool Graphics::IsOpaque(SDL_Texture* uploaded) const {
    auto it = m_Opaque.find(uploaded);
    return it != m_Opaque.end() && it->second;
}

void Graphics::SetTarget(const std::shared_ptr<RenderTexture>& target) {
    LandFill();
    if (!m_Renderer) return;
    SDL_Texture* to = target ? TargetOf(target) : nullptr;
    // The queue waits across cameras that draw to the screen alike.
    if (to != SDL_GetRenderTarget(m_Renderer)) Land();
    SDL_SetRenderTarget(m_Renderer, to);
}

namespace {

// Rects smaller than this cost more to look up than the pixels they save; nor are rects under
// this share of the screen worth it: small ones are bars and marks that grow, shrink and move, and
// each guess that misses draws a frame twice.
constexpr int64_t kCoverMinPixels = 1024;
constexpr int64_t kCoverScreenShare = 256;
// A frame keeps at most this many.
constexpr size_t kMaxCovers = 64;
// Frames a rect whose guess missed is not guessed again.
constexpr int kDistrustFrames = 128;

}  // namespace

void Graphics::BeginFrame(bool hideCovered) {
    Land();
    m_InFrame = true;
    m_Draw = 0;
    m_ExpectedCover = hideCovered ? m_LastCover : 0;
    m_LastCover = 0;
    m_CoverMissed = false;
    m_Covers.clear();
    m_Expected.clear();
    if (!hideCovered) return;
    if (m_CoverWait > 0) {
        --m_CoverWait;
        return;
    }
    for (Distrust& d : m_Distrust) --d.frames;
    std::erase_if(m_Distrust, [](const Distrust& d) { return d.frames <= 0; });
    // Only rects two frames made alike: one that moves from frame to frame would miss every time.
    for (const Cover& c : m_LastCovers)
        for (const Cover& b : m_CoversBefore)
            if (b.draw == c.draw && b.x == c.x && b.y == c.y && b.w == c.w && b.h == c.h &&
                std::none_of(m_Distrust.begin(), m_Distrust.end(),
                             [&](const Distrust& d) { return d.x == c.x && d.y == c.y && d.h == c.h; })) {
                m_Expected.push_back(c);
                m_Expected.back().used = false;
                break;
            }
}

bool Graphics::EndFrame() {
    Land();
    m_InFrame = false;
    // A frame that ended before the guessed cover hid draws nothing covers.
    bool held = !m_CoverMissed && m_Draw >= m_ExpectedCover;
    // Every rect something was left out under was replaced again, after the last draw that left
    // something out under it (a draw more or less before it moves it, and the guess still holds).
    bool coversHeld = true, anyUsed = false;
    size_t used = 0, missed = 0;
    for (const Cover& e : m_Expected) {
        if (!e.used) continue;
        anyUsed = true;
        ++used;
        const bool made = CoverMade(e);
        coversHeld = coversHeld && made;
        if (!made) ++missed;
    }
    held = held && coversHeld;
    if (!coversHeld && missed * 2 <= used) {
        // A few rects changed (a bar starts to grow or shrink): their places are not guessed for a
        // while, the others again as soon as two frames agree.
        for (const Cover& e : m_Expected) {
            if (!e.used || CoverMade(e)) continue;
            auto d = std::find_if(m_Distrust.begin(), m_Distrust.end(),
                                  [&](const Distrust& t) { return t.x == e.x && t.y == e.y && t.h == e.h; });
            if (d != m_Distrust.end())
                d->frames = kDistrustFrames;
            else if (m_Distrust.size() < kMaxCovers)
                m_Distrust.push_back(Distrust{e.x, e.y, e.h, kDistrustFrames});
        }
        m_CoverHeld = 0;
    } else if (!coversHeld) {
        // A picture that changes this way keeps changing: its frames are drawn whole for a while,
        // so that it pays for a frame drawn twice only now and then.
        m_CoverBackoff = std::min(m_CoverBackoff * 2, 64);
        m_CoverWait = m_CoverBackoff;
        m_CoverHeld = 0;
    } else if (anyUsed && ++m_CoverHeld >= 128) {
        m_CoverBackoff = 1;
        m_CoverHeld = 0;
    }
    if (!held) {
        m_LastCover = 0;
        m_LastCovers.clear();
        m_CoversBefore.clear();
    } else {
        m_CoversBefore = std::move(m_LastCovers);
        m_LastCovers = std::move(m_Covers);
    }
    m_Covers.clear();
    m_Expected.clear();
    m_ExpectedCover = 0;
    return held;
}

bool Graphics::CoverMade(const Cover& e) const {
    for (const Cover& c : m_Covers)
        if (c.draw > e.lastUse && c.x <= e.x && c.y <= e.y && c.x + c.w >= e.x + e.w &&
            c.y + c.h >= e.y + e.h)
            return true;
    return false;
}

void Graphics::NoteCover(int x, int y, int w, int h) {
    const int64_t least = std::max(kCoverMinPixels, int64_t{m_Width} * m_Height / kCoverScreenShare);
    if (!m_InFrame || int64_t{w} * h < least || m_Covers.size() >= kMaxCovers) return;
    m_Covers.push_back(Cover{m_Draw, x, y, w, h, false});
}

void Graphics::LaterCovers(int x, int y, int w, int h, std::vector<Cover*>& out) {
    out.clear();
    if (!m_InFrame) return;
    auto it = std::upper_bound(m_Expected.begin(), m_Expected.end(), m_Draw,
                               [](uint64_t draw, const Cover& c) { return draw < c.draw; });
    for (; it != m_Expected.end(); ++it)
        if (it->x < x + w && x < it->x + it->w && it->y < y + h && y < it->y + it->h) {
            it->used = true;
            it->lastUse = m_Draw;
            out.push_back(&*it);
        }
    if (!out.empty()) ++s_PartlyCovered;
}

bool Graphics::Hidden(bool hideable) {
    if (!m_InFrame) return false;
    ++m_Draw;
    if (m_Draw == m_ExpectedCover && !hideable) m_CoverMissed = true;
    if (!hideable || m_Draw >= m_ExpectedCover || m_CoverMissed) return false;
    SDL_Rect area;
    // Draws into render textures are shown later, so they are always made.
    if (!SurfaceWritable(area)) return false;
    ++s_HiddenDraws;
    return true;
}

void Graphics::FillRect(float x, float y, float w, float h, Color32 color, bool blend) {
    LandFill();
    FillRectMade(x, y, w, h, color, blend, false);
}

void Graphics::FillRectUnder(float x, float y, float w, float h, Color32 color) {
    LandFill();
    FillRectMade(x, y, w, h, color, false, true);
}

void Graphics::LandFill() {
    m_HoldMesh = false;
    if (m_PendingMesh && m_PendingMesh->active) {
        PendingMesh& held = *m_PendingMesh;
        held.active = false;
        FillMesh(held.vertices.data(), held.indices.data(), static_cast<int>(held.indices.size()), held.area,
                 nullptr, false);
    }
    if (!m_Pending.active) return;
    m_Pending.active = false;
    FillPendingRows(m_Pending, m_Pending.y, m_Pending.y + m_Pending.h);
}

void Graphics::FillPendingRows(const PendingFill& fill, int first, int end) {
    if (first >= end) return;
    auto* base = static_cast<uint8_t*>(m_Surface->pixels);
    const auto pitch = static_cast<size_t>(m_Surface->pitch);
    const int x = fill.x, w = fill.w;
    const uint32_t pixel = fill.pixel;
    Queue(first, end, int64_t{w} * (end - first), [base, pitch, x, w, pixel](int a, int b) {
        for (int y = a; y < b; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch) + x;
            std::fill(row, row + w, pixel);
        }
    });
}

void Graphics::FillRectMade(float x, float y, float w, float h, Color32 color, bool blend, bool defer) {
    if (!m_Renderer || Hidden(true)) return;
    const uint64_t draw = m_Draw;
    if (FillSurface(x, y, w, h, color, blend, defer)) {
        if (m_InFrame && draw == m_Draw) {
            // Whether this fill replaced every pixel of the screen whatever was under it.
            SDL_Rect area;
            const bool covers = (!blend || color.a == 255) && SurfaceWritable(area) && area.x == 0 &&
                                area.y == 0 && area.w == m_Surface->w && area.h == m_Surface->h &&
                                static_cast<int>(x) <= 0 && static_cast<int>(y) <= 0 &&
                                static_cast<int>(x) + static_cast<int>(w) >= m_Surface->w &&
                                static_cast<int>(y) + static_cast<int>(h) >= m_Surface->h;
            if (covers) m_LastCover = draw;
            if (draw == m_ExpectedCover && !covers) m_CoverMissed = true;
        }
        return;
    }
    if (m_InFrame && draw == m_ExpectedCover) m_CoverMissed = true;
    Land();
    SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(m_Renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(m_Renderer, &rect);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

namespace {

// dst = dst * (255 - a) / 255 + premultiplied colour, per channel (alpha included), as SDL blends.
void BlendRow(uint32_t* row, int n, uint32_t add, uint32_t inva) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i addv = _mm_set1_epi32(static_cast<int>(add));
    if (inva == 254) {
        // A byte times 254 over 255, rounded down, is the byte less one (zero stays zero).
        const __m128i one = _mm_set1_epi8(1);
        for (; i + 4 <= n; i += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(_mm_subs_epu8(px, one), addv));
        }
    } else {
        const __m128i zero = _mm_setzero_si128();
        const __m128i k = _mm_set1_epi16(static_cast<short>(inva));
        for (; i + 4 <= n; i += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), k));
            const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                             _mm_add_epi8(_mm_packus_epi16(lo, hi), addv));
        }
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = row[i];
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= (Div255(((p >> shift) & 0xffu) * inva) + ((add >> shift) & 0xffu)) << shift;
        row[i] = out;
    }
}

}  // namespace

bool Graphics::SurfaceWritable(SDL_Rect& area) const {
    if (m_Backend != eBackend::Offscreen || !m_Surface || SDL_GetRenderTarget(m_Renderer)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(m_Renderer, &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_Renderer, &viewport);
    if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0 || viewport.w != m_Surface->w ||
        viewport.h != m_Surface->h || m_Surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    area = SDL_Rect{0, 0, m_Surface->w, m_Surface->h};
    if (SDL_RenderIsClipEnabled(m_Renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_Renderer, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) area.w = area.h = 0;
    }
    return true;
}

bool Graphics::FillSurface(float x, float y, float w, float h, Color32 color, bool blend, bool defer) {
    SDL_Rect area;
    if (!SurfaceWritable(area)) return false;
    if (area.w <= 0 || area.h <= 0) return true;
    // The software renderer truncates the rect and keeps it at least one pixel wide and high.
    SDL_Rect rect{static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1),
                  std::max(static_cast<int>(h), 1)};
    if (!SDL_IntersectRect(&rect, &area, &rect)) return true;
    if (blend && color.a == 0) return true;
    // Earlier draws are still queued; they land first.
    SDL_RenderFlush(m_Renderer);

    auto* base = static_cast<uint8_t*>(m_Surface->pixels);
    const auto pitch = static_cast<size_t>(m_Surface->pitch);
    if (!blend || color.a == 255) {
        const uint32_t px = (uint32_t{color.a} << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) |
                            uint32_t{color.b};
        if (defer) {
            m_Pending = PendingFill{true, rect.x, rect.y, rect.w, rect.h, px};
            return true;
        }
        NoteCover(rect.x, rect.y, rect.w, rect.h);
        for (const PixelRect& part : UncoveredParts(rect)) {
            auto fill = [base, pitch, part, px](int first, int end) {
                for (int y = first; y < end; ++y) {
                    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch) + part.x;
                    std::fill(row, row + part.w, px);
                }
            };
            Queue(part.y, part.y + part.h, int64_t{part.w} * part.h, fill);
        }
        return true;
    }
    const uint32_t a = color.a;
    const uint32_t add = (a << 24) | (Div255(uint32_t{color.r} * a) << 16) |
                         (Div255(uint32_t{color.g} * a) << 8) | Div255(uint32_t{color.b} * a);
    for (const PixelRect& part : UncoveredParts(rect)) {
        auto blendRows = [base, pitch, part, add, a](int first, int end) {
            for (int y = first; y < end; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch) + part.x;
                BlendRow(row, part.w, add, 255 - a);
            }
        };
        Queue(part.y, part.y + part.h, int64_t{part.w} * part.h, blendRows);
    }
    return true;
}

const std::vector<PixelRect>& Graphics::UncoveredParts(const SDL_Rect& rect) {
    static thread_local std::vector<Cover*> t_Later;
    static thread_local std::vector<PixelRect> t_Parts, t_Next;
    LaterCovers(rect.x, rect.y, rect.w, rect.h, t_Later);
    t_Parts.assign(1, PixelRect{rect.x, rect.y, rect.w, rect.h});
    for (const Cover* c : t_Later) {
        t_Next.clear();
        for (const PixelRect& p : t_Parts) {
            const int x0 = std::max(p.x, c->x), x1 = std::min(p.x + p.w, c->x + c->w);
            const int y0 = std::max(p.y, c->y), y1 = std::min(p.y + p.h, c->y + c->h);
            if (x0 >= x1 || y0 >= y1) {
                t_Next.push_back(p);
                continue;
            }
            // What is left of p around the cover: the rows above and below it, then the sides.
            if (y0 > p.y) t_Next.push_back({p.x, p.y, p.w, y0 - p.y});
            if (y1 < p.y + p.h) t_Next.push_back({p.x, y1, p.w, p.y + p.h - y1});
            if (x0 > p.x) t_Next.push_back({p.x, y0, x0 - p.x, y1 - y0});
            if (x1 < p.x + p.w) t_Next.push_back({x1, y0, p.x + p.w - x1, y1 - y0});
        }
        t_Parts.swap(t_Next);
    }
    return t_Parts;
}

void Graphics::CopyTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, int flip) {
    LandFill();
    if (!m_Renderer || !texture || Hidden(true)) return;
    if (m_InFrame && m_Draw == m_ExpectedCover) m_CoverMissed = true;
    flip &= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    if (CopySurface(texture, src, dst, flip)) return;
    Land();
    if (flip == 0)
        SDL_RenderCopyF(m_Renderer, texture, src, dst);
    else
        SDL_RenderCopyExF(m_Renderer, texture, src, dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool Graphics::CopySurface(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, int flip) {
    SDL_Rect area;
    if (!s_CopyInPlace || !SurfaceWritable(area)) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(texture, &scale) != 0 ||
        scale != SDL_ScaleModeNearest || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND))
        return false;
    // SDL_RenderCopyF's own tests: a source rect inside the texture, a target rect that meets the screen.
    SDL_Rect from{0, 0, tw, th};
    if (src && !SDL_IntersectRect(src, &from, &from)) return true;
    const SDL_FRect screen{0, 0, static_cast<float>(m_Surface->w), static_cast<float>(m_Surface->h)};
    if (dst && !SDL_HasIntersectionF(dst, &screen)) return true;
    const SDL_FRect to = dst ? *dst : screen;
    if (area.w <= 0 || area.h <= 0) return true;
    CopyMode how;
    SDL_GetTextureColorMod(texture, &how.r, &how.g, &how.b);
    SDL_GetTextureAlphaMod(texture, &how.a);
    how.blend = mode == SDL_BLENDMODE_BLEND;
    SDL_RenderFlush(m_Renderer);
    CopySource source;
    if (!LockSource(texture, tw, th, source)) return false;
    const FillSurface32 target = SurfaceTarget(m_Surface, area);
    // The software renderer truncates each of the target rect's numbers on its own.
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y), w = static_cast<int>(to.w),
              h = static_cast<int>(to.h);
    // Its rows that later opaque rects replace are left out (the copy lays its pixels inside its rect).
    static thread_local std::vector<Cover*> t_Later;
    static thread_local std::vector<PixelRect> t_Hidden;
    LaterCovers(x, y, w, h, t_Later);
    t_Hidden.clear();
    for (const Cover* c : t_Later) t_Hidden.push_back({c->x, c->y, c->w, c->h});
    PixelRect written;
    // Decided now, with no row to paint; painted in the bands. SDL's software textures keep their
    // pixels where the lock found them, so the source stays readable until the paint lands.
    const bool done = CopyRect(target, m_Surface->w, m_Surface->h, source, from.x, from.y, from.w, from.h, x,
                               y, w, h, how, HiddenRects{t_Hidden.data(), static_cast<int>(t_Hidden.size())},
                               &written, flip, RowWindow{0, 0});
    SDL_UnlockTexture(texture);
    if (!done) return false;
    if (written.w > 0 && written.h > 0) {
        const int surfaceW = m_Surface->w, surfaceH = m_Surface->h;
        Queue(written.y, written.y + written.h, int64_t{written.w} * written.h,
              [=, hidden = t_Hidden](int first, int end) {
                  CopyRect(target, surfaceW, surfaceH, source, from.x, from.y, from.w, from.h, x, y, w, h,
                           how, HiddenRects{hidden.data(), static_cast<int>(hidden.size())}, nullptr, flip,
                           RowWindow{first, end});
              });
    }
    ++s_SurfaceCopies;
    // Laid down whatever was under it: not blended, or an opaque picture at full alpha.
    if (!how.blend || (how.a == 255 && IsOpaque(texture)))
        NoteCover(written.x, written.y, written.w, written.h);
    return true;
}

namespace {

// Which columns of each row of a pending fill the opaque triangles of a draw replace, one bit each.
struct RowCover {
    std::vector<uint64_t>& bits;
    int words, firstRow, x, w;

    static void Mark(void* ctx, int row, int first, int last) {
        auto& c = *static_cast<RowCover*>(ctx);
        const int a = std::max(first, c.x) - c.x, b = std::min(last, c.x + c.w - 1) - c.x;
        if (a > b) return;
        uint64_t* bits = c.bits.data() + static_cast<size_t>(row - c.firstRow) * static_cast<size_t>(c.words);
        const int wa = a >> 6, wb = b >> 6;
        const uint64_t ma = ~uint64_t{0} << (a & 63), mb = ~uint64_t{0} >> (63 - (b & 63));
        if (wa == wb) {
            bits[wa] |= ma & mb;
            return;
        }
        bits[wa] |= ma;
        for (int k = wa + 1; k < wb; ++k) bits[k] = ~uint64_t{0};
        bits[wb] |= mb;
    }
    bool Whole(int row) const {
        const uint64_t* r = bits.data() + static_cast<size_t>(row - firstRow) * static_cast<size_t>(words);
        for (int k = 0; k + 1 < words; ++k)
            if (r[k] != ~uint64_t{0}) return false;
        const int rest = w - (words - 1) * 64;
        return r[words - 1] == (rest == 64 ? ~uint64_t{0} : (uint64_t{1} << rest) - 1);
    }
};

}  // namespace

void Graphics::FillUncovered(const FillSurface32& rows, const PendingFill& under, const SDL_Vertex* vertices,
                             const int* indices, int indexCount, int first, int end) const {
    first = std::max(first, under.y);
    end = std::min(end, under.y + under.h);
    if (first >= end) return;
    static thread_local std::vector<uint64_t> t_Bits;
    const int words = (under.w + 63) / 64;
    t_Bits.assign(static_cast<size_t>(words) * static_cast<size_t>(end - first), 0);
    RowCover cover{t_Bits, words, first, under.x, under.w};
    FillSurface32 clip = rows;
    clip.clipY = first;
    clip.clipH = end - first;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const SDL_Vertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        // Only triangles that replace what is under them.
        if (a.color.a != 255 || b.color.a != 255 || c.color.a != 255) continue;
        TriangleRuns(clip, a, b, c, &RowCover::Mark, &cover);
    }
    // Filled here rather than shared out again: this runs in a band already.
    for (int y = first; y < end; ++y) {
        if (cover.Whole(y)) continue;
        uint32_t* row = rows.pixels + static_cast<size_t>(y) * static_cast<size_t>(rows.pitch) + under.x;
        std::fill(row, row + under.w, under.pixel);
    }
}

namespace {

// A triangle whose box on the screen has this many pixels is worth the second pass its hidden parts
// take; smaller ones cost more to set up twice than they write.
constexpr float kHiddenMinPixels = 1024.0f;

// The columns of a band's rows that later opaque large triangles of a draw replace, one bit each,
// and the parts of the large triangles' runs left showing.
struct HiddenRuns {
    std::vector<uint64_t>& bits;
    std::vector<TriangleRun>& shown;
    int words, firstRow, x, w;
    bool opaque = false;
    int triangle = 0;
    std::vector<int>& owner;  // the triangle of each entry of `shown`

    uint64_t* Row(int row) {
        return bits.data() + static_cast<size_t>(row - firstRow) * static_cast<size_t>(words);
    }
    // Calls fn(from, to) for each stretch of clear bits in [a, b] (columns from x).
    template <class F>
    static void ClearStretches(const uint64_t* r, int a, int b, F&& fn) {
        while (a <= b) {
            // The next clear bit at or after a.
            int k = a >> 6;
            uint64_t word = ~r[k] & (~uint64_t{0} << (a & 63));
            while (word == 0 && ++k <= (b >> 6)) word = ~r[k];
            if (word == 0) return;
            const int from = (k << 6) + __builtin_ctzll(word);
            if (from > b) return;
            // The next set bit after it.
            word = r[k] & (~uint64_t{0} << (from & 63));
            while (word == 0 && ++k <= (b >> 6)) word = r[k];
            const int to = word == 0 ? b : std::min(b, (k << 6) + __builtin_ctzll(word) - 1);
            fn(from, to);
            a = to + 1;
        }
    }
    static void SetBits(uint64_t* r, int a, int b) {
        const int wa = a >> 6, wb = b >> 6;
        const uint64_t ma = ~uint64_t{0} << (a & 63), mb = ~uint64_t{0} >> (63 - (b & 63));
        if (wa == wb) {
            r[wa] |= ma & mb;
            return;
        }
        r[wa] |= ma;
        for (int k = wa + 1; k < wb; ++k) r[k] = ~uint64_t{0};
        r[wb] |= mb;
    }
    static void Mark(void* ctx, int row, int first, int last) {
        auto& c = *static_cast<HiddenRuns*>(ctx);
        uint64_t* r = c.Row(row);
        ClearStretches(r, first - c.x, last - c.x, [&](int a, int b) {
            c.shown.push_back({row, a + c.x, b + c.x});
            c.owner.push_back(c.triangle);
        });
        if (c.opaque) SetBits(r, first - c.x, last - c.x);
    }
};

}  // namespace

void Graphics::FillFrontToBack(const FillSurface32& rows, const PendingFill& under,
                               const SDL_Vertex* vertices, const int* indices, int indexCount,
                               const std::pair<int, int>* triangleRows, const uint8_t* large, int first,
                               int end) const {
    static thread_local std::vector<uint64_t> t_Bits;
    static thread_local std::vector<TriangleRun> t_Shown;
    static thread_local std::vector<int> t_Owner;
    const int words = (rows.clipW + 63) / 64;
    t_Bits.assign(static_cast<size_t>(words) * static_cast<size_t>(end - first), 0);
    t_Shown.clear();
    t_Owner.clear();
    HiddenRuns hidden{t_Bits, t_Shown, words, first, rows.clipX, rows.clipW, false, 0, t_Owner};
    auto reaches = [&](int t) {
        const auto [from, to] = triangleRows[static_cast<size_t>(t / 3)];
        return to > first && from < end;
    };
    // Back from the last triangle: each large one's runs less what later opaque large ones replace
    // (what they replace is never seen, whatever was drawn there before).
    for (int t = indexCount - 3; t >= 0; t -= 3) {
        if (!large[t / 3] || !reaches(t)) continue;
        const SDL_Vertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        hidden.opaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
        hidden.triangle = t;
        TriangleRuns(rows, a, b, c, &HiddenRuns::Mark, &hidden);
    }
    // The pending fill where no large opaque triangle replaces it.
    if (under.active) {
        const int y0 = std::max(first, under.y), y1 = std::min(end, under.y + under.h);
        const int a = std::max(under.x, rows.clipX) - rows.clipX;
        const int b = std::min(under.x + under.w, rows.clipX + rows.clipW) - 1 - rows.clipX;
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = rows.pixels + static_cast<size_t>(y) * static_cast<size_t>(rows.pitch);
            // Columns of the fill outside the mask's reach are filled whole.
            std::fill(row + under.x, row + std::min(under.x + under.w, std::max(under.x, rows.clipX)),
                      under.pixel);
            std::fill(row + std::min(under.x + under.w, std::max(rows.clipX + b + 1, under.x)),
                      row + under.x + under.w, under.pixel);
            HiddenRuns::ClearStretches(hidden.Row(y), a, b, [&](int from, int to) {
                std::fill(row + rows.clipX + from, row + rows.clipX + to + 1, under.pixel);
            });
        }
    }
    // Then forward, in the draw's order: small triangles whole, large ones in the parts left showing
    // (listed last triangle first, so read from the end).
    size_t next = t_Shown.size();
    for (int t = 0; t + 2 < indexCount; t += 3) {
        if (!reaches(t)) continue;
        const SDL_Vertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        if (!large[t / 3]) {
            FillTriangle(rows, a, b, c);
            continue;
        }
        size_t from = next;
        while (from > 0 && t_Owner[from - 1] == t) --from;
        FillTriangleRuns(rows, a, b, c, t_Shown.data() + from, next - from);
        next = from;
    }
}

void Graphics::DrawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    // SDL draws nothing from fewer than three corners.
    if (!m_Renderer || vertexCount < 3 || indexCount < 3) return;
    // Textured ones leave colour and alpha mods on the texture, so they are always made.
    if (Hidden(!texture)) return;
    if (m_InFrame && m_Draw == m_ExpectedCover) m_CoverMissed = true;
    // SDL refuses the whole call for a stray index or a partial triangle; so does the fill.
    if (indexCount % 3 != 0 ||
        std::any_of(indices, indices + indexCount, [&](int k) { return k < 0 || k >= vertexCount; }))
        return;
    SDL_Rect area;
    if (texture) {
        LandFill();
        if (s_CopyInPlace && SurfaceWritable(area)) {
            DrawTexturedGeometry(texture, vertices, vertexCount, indices, indexCount);
        } else {
            Land();
            SDL_RenderGeometry(m_Renderer, texture, vertices, vertexCount, indices, indexCount);
        }
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_Renderer, &mode);
    // Two triangles in a row on two shared corners may be a rect to SDL, which it fills as one.
    bool shared = false;
    for (int t = 3; t + 2 < indexCount && !shared; t += 3) {
        int common = 0;
        for (int b = t - 3; b < t; ++b)
            common +=
                (indices[b] == indices[t] || indices[b] == indices[t + 1] || indices[b] == indices[t + 2])
                    ? 1
                    : 0;
        shared = common == 2;
    }
    if (shared || mode != SDL_BLENDMODE_BLEND || !SurfaceWritable(area)) {
        Land();
        SDL_RenderGeometry(m_Renderer, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (area.w <= 0 || area.h <= 0) {
        LandFill();
        return;
    }
    SDL_Rect tile;
    if (OpaqueTile(vertices, indices, indexCount, tile)) {
        // The pixels of its two triangles, and a cover for the draws before.
        LandFill();
        const SDL_Color c = vertices[indices[0]].color;
        FillSurface(static_cast<float>(tile.x), static_cast<float>(tile.y), static_cast<float>(tile.w),
                    static_cast<float>(tile.h), Color32(c.r, c.g, c.b, c.a), false);
        return;
    }
    SDL_RenderFlush(m_Renderer);
    bool inReach = true;
    for (int t = 0; t + 2 < indexCount && inReach; t += 3)
        inReach = TriangleInReach(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]);
    if (!inReach) {
        // Rare: made at once, with SDL's draws between its triangles.
        Land();
        const FillSurface32 target = SurfaceTarget(m_Surface, area);
        for (int t = 0; t + 2 < indexCount; t += 3) {
            const int i[3] = {indices[t], indices[t + 1], indices[t + 2]};
            if (FillTriangle(target, vertices[i[0]], vertices[i[1]], vertices[i[2]])) continue;
            // Too far out for the fill's integer steps: SDL draws this one, before the next lands.
            const int one[3] = {0, 1, 2};
            const SDL_Vertex tri[3] = {vertices[i[0]], vertices[i[1]], vertices[i[2]]};
            SDL_RenderGeometry(m_Renderer, nullptr, tri, 3, one, 3);
            SDL_RenderFlush(m_Renderer);
        }
        return;
    }
    if (m_PendingMesh && m_PendingMesh->active) {
        // The mesh held back is made now, less the rows this one replaces from end to end.
        PendingMesh& held = *m_PendingMesh;
        held.active = false;
        const SDL_Rect heldArea = held.area;
        if (heldArea.x == area.x && heldArea.y == area.y && heldArea.w == area.w && heldArea.h == area.h) {
            static thread_local std::vector<uint8_t> t_Replaced;
            OpaqueRows(vertices, indices, indexCount, area, t_Replaced);
            FillMesh(held.vertices.data(), held.indices.data(), static_cast<int>(held.indices.size()),
                     heldArea, t_Replaced.data(), false);
        } else {
            FillMesh(held.vertices.data(), held.indices.data(), static_cast<int>(held.indices.size()),
                     heldArea, nullptr, false);
        }
    }
    if (m_HoldMesh && m_InFrame) {
        m_HoldMesh = false;
        if (!m_PendingMesh) m_PendingMesh = std::make_unique<PendingMesh>();
        PendingMesh& held = *m_PendingMesh;
        held.active = true;
        held.area = area;
        held.vertices.assign(vertices, vertices + vertexCount);
        held.indices.assign(indices, indices + indexCount);
        return;
    }
    m_HoldMesh = false;
    FillMesh(vertices, indices, indexCount, area, nullptr, true);
}

namespace {

// Corners as the fill snaps them.
SDL_Point Snapped(const SDL_Vertex& v) {
    return SDL_Point{static_cast<int>(v.position.x), static_cast<int>(v.position.y)};
}

}  // namespace

bool Graphics::OpaqueTile(const SDL_Vertex* v, const int* indices, int indexCount, SDL_Rect& tile) const {
    if (indexCount != 6) return false;
    const SDL_Color c = v[indices[0]].color;
    for (int i = 0; i < 6; ++i) {
        const SDL_Color d = v[indices[i]].color;
        if (d.r != c.r || d.g != c.g || d.b != c.b || d.a != 255 || c.a != 255) return false;
        if (!TriangleInReach(v[indices[i]], v[indices[i]], v[indices[i]])) return false;
    }
    SDL_Point p[6];
    for (int i = 0; i < 6; ++i) p[i] = Snapped(v[indices[i]]);
    const int x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x, p[4].x, p[5].x});
    const int x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x, p[4].x, p[5].x});
    const int y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y, p[4].y, p[5].y});
    const int y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y, p[4].y, p[5].y});
    if (x0 >= x1 || y0 >= y1) return false;
    // Each triangle: three corners of the rect, its missing one opposite the other's, so that the
    // two meet along one diagonal and fill the rect between them.
    auto corner = [&](SDL_Point q) {
        return (q.x == x0 || q.x == x1) && (q.y == y0 || q.y == y1)
                   ? (q.x == x1 ? 1 : 0) + (q.y == y1 ? 2 : 0)
                   : -1;
    };
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const int at = corner(p[t * 3 + k]);
            if (at < 0 || (seen & (1 << at))) return false;
            seen |= 1 << at;
        }
        missing[t] = __builtin_ctz(~seen & 15);
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    tile = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Graphics::HoldNextMesh() {
    m_HoldMesh = true;
}

void Graphics::OpaqueRows(const SDL_Vertex* vertices, const int* indices, int indexCount,
                          const SDL_Rect& area, std::vector<uint8_t>& replaced) const {
    replaced.assign(static_cast<size_t>(std::max(area.h, 0)), 0);
    static thread_local std::vector<uint64_t> t_Bits;
    const int words = (area.w + 63) / 64;
    bool any = false;
    FillSurface32 clip = SurfaceTarget(m_Surface, area);
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const SDL_Vertex &a = vertices[indices[t]], &b = vertices[indices[t + 1]],
                         &c = vertices[indices[t + 2]];
        if (a.color.a != 255 || b.color.a != 255 || c.color.a != 255) continue;
        // Only large ones: a model's many small triangles rarely span a row.
        const float w = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
        const float h = std::max({a.position.y, b.position.y, c.position.y}) -
                        std::min({a.position.y, b.position.y, c.position.y});
        if (w * h < kHiddenMinPixels) continue;
        if (!any) t_Bits.assign(static_cast<size_t>(words) * static_cast<size_t>(area.h), 0);
        any = true;
        RowCover cover{t_Bits, words, area.y, area.x, area.w};
        TriangleRuns(clip, a, b, c, &RowCover::Mark, &cover);
    }
    if (!any) return;
    RowCover cover{t_Bits, words, area.y, area.x, area.w};
    for (int y = 0; y < area.h; ++y) replaced[static_cast<size_t>(y)] = cover.Whole(area.y + y) ? 1 : 0;
}

void Graphics::FillMesh(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& area,
                        const uint8_t* hiddenRows, bool expected) {
    const FillSurface32 target = SurfaceTarget(m_Surface, area);
    // Every triangle within the fill's reach: bands of rows take the triangles that reach their
    // rows, in order.
    int64_t pixels = 0;  // the triangles' boxes on the screen: whether the bands pay off
    float top = static_cast<float>(area.y + area.h), bottom = static_cast<float>(area.y);
    // Each triangle's rows as the fill snaps them (the helpers read the drawing thread's list).
    static thread_local std::vector<std::pair<int, int>> t_Rows;
    std::vector<std::pair<int, int>>& triangleRows = t_Rows;
    triangleRows.clear();
    // Large triangles are the ones a later opaque one may hide: a draw with some is filled front to
    // back over a mask of what they cover.
    static thread_local std::vector<uint8_t> t_Large;
    std::vector<uint8_t>& large = t_Large;
    large.clear();
    bool anyLarge = false;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const SDL_FPoint a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                         c = vertices[indices[t + 2]].position;
        const int ya = static_cast<int>(a.y), yb = static_cast<int>(b.y), yc = static_cast<int>(c.y);
        triangleRows.emplace_back(std::min({ya, yb, yc}), std::max({ya, yb, yc}));
        const float w = std::clamp(std::max({a.x, b.x, c.x}), 0.0f, static_cast<float>(area.x + area.w)) -
                        std::clamp(std::min({a.x, b.x, c.x}), 0.0f, static_cast<float>(area.x + area.w));
        const float h = std::clamp(std::max({a.y, b.y, c.y}), 0.0f, static_cast<float>(area.y + area.h)) -
                        std::clamp(std::min({a.y, b.y, c.y}), 0.0f, static_cast<float>(area.y + area.h));
        pixels += static_cast<int64_t>(w * h);
        large.push_back(w * h >= kHiddenMinPixels ? 1 : 0);
        anyLarge = anyLarge || large.back();
        top = std::min({top, a.y, b.y, c.y});
        bottom = std::max({bottom, a.y, b.y, c.y});
    }
    {
        const PendingFill under = m_Pending;
        m_Pending.active = false;
        // Rows a later mesh or rect is expected to replace across the whole clip are left unmade,
        // the pending fill's too.
        const int drawTop = std::max(area.y, static_cast<int>(std::floor(top)));
        const int drawEnd = std::min(area.y + area.h, static_cast<int>(std::ceil(bottom)) + 1);
        static thread_local std::vector<std::pair<int, int>> t_ShownRows;
        std::vector<std::pair<int, int>>& shownRows = t_ShownRows;
        shownRows.clear();
        for (int y = 0; y < area.h;) {
            int to = y;
            while (to < area.h && !(hiddenRows && hiddenRows[to])) ++to;
            if (to > y) shownRows.emplace_back(area.y + y, area.y + to);
            while (to < area.h && hiddenRows && hiddenRows[to]) ++to;
            y = to;
        }
        if (expected) {
            const int from = under.active ? std::min(drawTop, under.y) : drawTop;
            const int to = under.active ? std::max(drawEnd, under.y + under.h) : drawEnd;
            auto it = std::upper_bound(m_Expected.begin(), m_Expected.end(), m_Draw,
                                       [](uint64_t draw, const Cover& c) { return draw < c.draw; });
            for (; m_InFrame && it != m_Expected.end(); ++it) {
                const int y0 = std::max({it->y, area.y, from}),
                          y1 = std::min({it->y + it->h, area.y + area.h, to});
                if (it->x > area.x || it->x + it->w < area.x + area.w || y0 >= y1) continue;
                it->used = true;
                it->lastUse = m_Draw;
                std::vector<std::pair<int, int>> next;
                for (const auto& [a, b] : shownRows) {
                    if (b <= y0 || a >= y1) {
                        next.emplace_back(a, b);
                        continue;
                    }
                    if (a < y0) next.emplace_back(a, y0);
                    if (b > y1) next.emplace_back(y1, b);
                }
                shownRows.swap(next);
            }
        }
        if (shownRows.size() != 1 || shownRows[0].first != area.y || shownRows[0].second != area.y + area.h)
            ++s_PartlyCovered;
        auto eachShown = [&](int first, int end, auto&& fn) {
            for (const auto& [a, b] : shownRows)
                if (std::max(a, first) < std::min(b, end)) fn(std::max(a, first), std::min(b, end));
        };
        // The paint owns copies of what it reads: it may land after the caller's arrays are gone.
        int vertexCount = 0;
        for (int t = 0; t < indexCount; ++t) vertexCount = std::max(vertexCount, indices[t] + 1);
        const int first = drawTop, end = drawEnd;
        if (under.active) {
            // The fill's rows no triangle reaches are made whole; the bands see to the others.
            const int below = under.y + under.h;
            auto pending = [&](int a, int b) { FillPendingRows(under, a, b); };
            eachShown(under.y, std::min(below, std::max(under.y, first)), pending);
            eachShown(std::max(under.y, std::min(below, end)), below, pending);
        }
        Queue(first, end, pixels,
              [this, target, under, anyLarge, shown = shownRows, rowsOf = triangleRows, isLarge = large,
               verts = std::vector<SDL_Vertex>(vertices, vertices + vertexCount),
               index = std::vector<int>(indices, indices + indexCount)](int a, int b) {
                  const int count = static_cast<int>(index.size());
                  // Large triangles are the ones a later opaque one may hide: a draw with some is
                  // filled front to back over a mask of what they cover.
                  auto rowsBand = [&](int from, int to) {
                      FillSurface32 rows = target;
                      rows.clipY = from;
                      rows.clipH = to - from;
                      if (anyLarge) {
                          FillFrontToBack(rows, under, verts.data(), index.data(), count, rowsOf.data(),
                                          isLarge.data(), from, to);
                          return;
                      }
                      if (under.active)
                          FillUncovered(rows, under, verts.data(), index.data(), count, from, to);
                      for (int t = 0; t + 2 < count; t += 3) {
                          const auto [top, bottom] = rowsOf[static_cast<size_t>(t / 3)];
                          if (bottom <= from || top >= to) continue;
                          FillTriangle(rows, verts[static_cast<size_t>(index[static_cast<size_t>(t)])],
                                       verts[static_cast<size_t>(index[static_cast<size_t>(t + 1)])],
                                       verts[static_cast<size_t>(index[static_cast<size_t>(t + 2)])]);
                      }
                  };
                  for (const auto& [from, to] : shown)
                      if (std::max(from, a) < std::min(to, b)) rowsBand(std::max(from, a), std::min(to, b));
              });
    }
}

void Graphics::DrawTexturedGeometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount,
                                    const int* indices, int indexCount) {
    // SDL refuses the whole call for a texture coordinate outside the texture.
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_FPoint uv = v[i].tex_coord;
        if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return;
    }
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Rect area;
    // Whether the draw's triangles can be copied in place: asked once for all of them.
    const bool inPlace = SurfaceWritable(area) &&
                         SDL_QueryTexture(texture, &format, &access, &tw, &th) == 0 &&
                         format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
                         SDL_GetTextureBlendMode(texture, &mode) == 0 &&
                         (mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND);
    if (!inPlace) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const bool blend = mode == SDL_BLENDMODE_BLEND;
    const FillSurface32 target = inPlace ? SurfaceTarget(m_Surface, area) : FillSurface32{};
    // The texture stays locked from one in-place triangle to the next; SDL's own draws between
    // them unlock it and are flushed before the next lands.
    CopySource source;
    bool locked = false;
    auto lock = [&] {
        if (!inPlace) return false;
        if (!locked) {
            SDL_RenderFlush(m_Renderer);
            locked = LockSource(texture, tw, th, source);
        }
        return locked;
    };
    auto unlock = [&] {
        if (locked) SDL_UnlockTexture(texture);
        locked = false;
    };
    const int surfaceW = inPlace ? m_Surface->w : 0, surfaceH = inPlace ? m_Surface->h : 0;
    // The screen rows corners reach at most, for the bands.
    auto rowsOf = [&](std::initializer_list<const SDL_Vertex*> corners, int& top, int& bottom) {
        float lo = corners.begin()[0]->position.y, hi = lo;
        for (const SDL_Vertex* c : corners) {
            lo = std::min(lo, c->position.y);
            hi = std::max(hi, c->position.y);
        }
        top = std::max(area.y, static_cast<int>(std::max(std::floor(lo), -1e9f)) - 1);
        bottom = std::min(area.y + area.h, static_cast<int>(std::min(std::ceil(hi), 1e9f)) + 2);
    };
    auto triangle = [&](const int* k) {
        if (inPlace && (area.w <= 0 || area.h <= 0)) return;
        // Decided now, with no row to paint; painted in the bands.
        if (lock() && CopyTriangle(target, surfaceW, surfaceH, source, v[k[0]], v[k[1]], v[k[2]], blend,
                                   RowWindow{0, 0})) {
            ++s_SurfaceCopies;
            int top = 0, bottom = 0;
            rowsOf({&v[k[0]], &v[k[1]], &v[k[2]]}, top, bottom);
            Queue(top, bottom, 0,
                  [target, surfaceW, surfaceH, source, a = v[k[0]], b = v[k[1]], c = v[k[2]], blend](
                      int first, int end) {
                      CopyTriangle(target, surfaceW, surfaceH, source, a, b, c, blend, RowWindow{first, end});
                  });
            return;
        }
        unlock();
        Land();
        SDL_RenderGeometry(m_Renderer, texture, v, vertexCount, k, 3);
    };
    // Two triangles SDL draws one after the other, copied in one pass where they make an upright rect.
    auto pair = [&](const int* k, const int* next) {
        if (!inPlace || area.w <= 0 || area.h <= 0 || !lock()) return false;
        const SDL_Vertex* first[3] = {&v[k[0]], &v[k[1]], &v[k[2]]};
        const SDL_Vertex* second[3] = {&v[next[0]], &v[next[1]], &v[next[2]]};
        if (!CopyTrianglePair(target, surfaceW, surfaceH, source, first, second, blend, RowWindow{0, 0}))
            return false;
        s_SurfaceCopies += 2;
        int top = 0, bottom = 0;
        rowsOf({first[0], first[1], first[2], second[0], second[1], second[2]}, top, bottom);
        const std::array<SDL_Vertex, 6> corners = {*first[0],  *first[1],  *first[2],
                                                   *second[0], *second[1], *second[2]};
        Queue(top, bottom, 0, [target, surfaceW, surfaceH, source, corners, blend](int from, int to) {
            const SDL_Vertex* a[3] = {&corners[0], &corners[1], &corners[2]};
            const SDL_Vertex* b[3] = {&corners[3], &corners[4], &corners[5]};
            CopyTrianglePair(target, surfaceW, surfaceH, source, a, b, blend, RowWindow{from, to});
        });
        return true;
    };
    auto shared = [&](const int* x, const int* y) {
        int common = 0;
        for (int i = 0; i < 3; ++i) common += (x[i] == y[0] || x[i] == y[1] || x[i] == y[2]) ? 1 : 0;
        return common;
    };
    auto sameColor = [&](int a, int b) {
        const SDL_Color x = v[a].color, y = v[b].color;
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    // The software renderer reads two triangles that make an upright rect of one colour as a copy;
    // the rest it draws triangle by triangle. The same reading, with the copies made here.
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i < indexCount; i += 3) {
        const int k0 = indices[i], k1 = indices[i + 1], k2 = indices[i + 2];
        if (prev[0] == -1) {
            prev[0] = k0;
            prev[1] = k1;
            prev[2] = k2;
            continue;
        }
        const int* current = indices + i;
        bool quad = shared(prev, current) == 2;
        int a = -1, b = -1;
        if (quad) {
            const float x0 = v[k0].position.x, y0 = v[k0].position.y, x1 = v[k1].position.x,
                        y1 = v[k1].position.y, x2 = v[k2].position.x, y2 = v[k2].position.y;
            if (x0 <= x1 && y0 <= y1)
                a = (x0 <= x2 && y0 <= y2) ? k0 : k2;
            else
                a = (x1 <= x2 && y1 <= y2) ? k1 : k2;
            if (x0 >= x1 && y0 >= y1)
                b = (x0 >= x2 && y0 >= y2) ? k0 : k2;
            else
                b = (x1 >= x2 && y1 >= y2) ? k1 : k2;
            const int c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
            const int c2 = (prev[0] != a && prev[0] != b)   ? prev[0]
                           : (prev[1] != a && prev[1] != b) ? prev[1]
                                                            : prev[2];
            const SDL_FPoint pa = v[a].position, pb = v[b].position;
            for (int k : {c, c2}) {
                const SDL_FPoint pc = v[k].position;
                if (!((pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x))) quad = false;
            }
            if (quad) quad = sameColor(a, b) && sameColor(a, c) && sameColor(a, c2);
        }
        if (!quad) {
            // Unless SDL would read the current one and the next as a rect of their own.
            if ((i + 5 >= indexCount || shared(current, indices + i + 3) != 2) && pair(prev, current)) {
                prev[0] = -1;
                continue;
            }
            triangle(prev);
            prev[0] = k0;
            prev[1] = k1;
            prev[2] = k2;
            continue;
        }
        unlock();
        const SDL_Color col = v[k0].color;
        const SDL_FPoint ua = v[a].tex_coord, ub = v[b].tex_coord;
        SDL_Rect s;
        s.x = static_cast<int>(ua.x * static_cast<float>(tw));
        s.y = static_cast<int>(ua.y * static_cast<float>(th));
        s.w = static_cast<int>(ub.x * static_cast<float>(tw) - static_cast<float>(s.x));
        s.h = static_cast<int>(ub.y * static_cast<float>(th) - static_cast<float>(s.y));
        SDL_FRect d{v[a].position.x, v[a].position.y, v[b].position.x - v[a].position.x,
                    v[b].position.y - v[a].position.y};
        if (s.w != 0 && s.h != 0) {
            // Left on the texture afterwards, as SDL leaves it.
            SDL_SetTextureAlphaMod(texture, col.a);
            SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
            if (s.w > 0 && s.h > 0) {
                CopyTexture(texture, &s, &d);
            } else {
                int flip = 0;
                if (s.w < 0) {
                    flip |= SDL_FLIP_HORIZONTAL;
                    s.w = -s.w;
                    s.x -= s.w;
                }
                if (s.h < 0) {
                    flip |= SDL_FLIP_VERTICAL;
                    s.h = -s.h;
                    s.y -= s.h;
                }
                // SDL flips the whole picture before it clips it: one that lands wholly outside
                // the clip (a map's tiles and objects off the screen) is passed over instead.
                constexpr float kMargin = 4.0f;
                const bool outside = inPlace && (d.x + d.w < static_cast<float>(area.x) - kMargin ||
                                                 d.x > static_cast<float>(area.x + area.w) + kMargin ||
                                                 d.y + d.h < static_cast<float>(area.y) - kMargin ||
                                                 d.y > static_cast<float>(area.y + area.h) + kMargin);
                // Counted all the same, so the frame's draws keep their numbers as sprites come and go.
                if (!outside)
                    CopyTexture(texture, &s, &d, flip);
                else if (!Hidden(true) && m_InFrame && m_Draw == m_ExpectedCover)
                    m_CoverMissed = true;
            }
        } else if (d.w != 0.0f && d.h != 0.0f) {
            // No texture pixel in it: SDL fills the rect with the colour.
            SDL_BlendMode mode = SDL_BLENDMODE_NONE;
            Uint8 r = 0, g = 0, bl = 0, al = 0;
            SDL_GetRenderDrawBlendMode(m_Renderer, &mode);
            SDL_GetRenderDrawColor(m_Renderer, &r, &g, &bl, &al);
            Land();
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(m_Renderer, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(m_Renderer, &d);
            SDL_SetRenderDrawBlendMode(m_Renderer, mode);
            SDL_SetRenderDrawColor(m_Renderer, r, g, bl, al);
        }
        prev[0] = -1;
    }
    if (prev[0] != -1) triangle(prev);
    unlock();
}

bool Graphics::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Land();
    if (!m_Renderer) return false;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    width = m_Width;
    height = m_Height;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    return SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

Result<> Graphics::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return Result<>::Fail("Graphics: nothing drawn to save");
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return Result<>::Fail(std::string("Graphics: ") + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) return Result<>::Fail("Graphics: cannot write " + path + ": " + IMG_GetError());
    return Result<>::Ok();
}

void Graphics::Present() {
    Land();
    if (m_Renderer && m_Window) SDL_RenderPresent(m_Renderer);
}

void Graphics::Collect() {
    // Queued copies may read textures about to go.
    Land();
    for (auto it = m_Uploads.begin(); it != m_Uploads.end();) {
        if (it->second.texture.expired()) {
            m_Opaque.erase(it->second.handle);
            if (it->second.handle) SDL_DestroyTexture(it->second.handle);
            it = m_Uploads.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Targets.begin(); it != m_Targets.end();) {
        if (it->second.texture.expired()) {
            if (it->second.handle) SDL_DestroyTexture(it->second.handle);
            it = m_Targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
