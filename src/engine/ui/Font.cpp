#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <list>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

// Rendered lines: a screen at 1080 x 1920 draws well under 1 MiB of them (the idle Home 0.5 MiB),
// so this keeps the screens of a round trip from Home and back.
constexpr size_t kLineCacheBytes = 8u << 20;
// What a cached line holds besides its pixels and text: the map and list nodes, SDL's texture and
// surface records.
constexpr size_t kLineOverheadBytes = 256;
// Advances of (size, character) pairs, kept in two generations of this many: a pair unused for a
// whole generation goes (some 2.5 MiB at the most).
constexpr size_t kAdvanceGeneration = 32768;

struct LineKey {
    std::string text;
    int size;
    uint32_t color;
    bool operator==(const LineKey& o) const { return size == o.size && color == o.color && text == o.text; }
};
struct LineKeyHash {
    size_t operator()(const LineKey& k) const {
        return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull) ^
               (static_cast<size_t>(k.color) << 1);
    }
};
struct CachedLine {
    Font::Line line;
    size_t bytes = 0;
    std::list<const LineKey*>::iterator order;
};
struct Metrics {
    int lineSkip = 0;
    int ascent = 0;
};

struct State {
    bool pathLooked = false;
    std::string path;
    bool ttfInit = false;
    // One face for every size, set to the size of the call.
    TTF_Font* font = nullptr;
    bool fontTried = false;
    int fontSize = 0;
    std::unordered_map<int, Metrics> metrics;
    // The newer generation of advances and the one before it.
    std::unordered_map<uint64_t, float> advances, olderAdvances;
    std::unordered_map<LineKey, CachedLine, LineKeyHash> lines;
    std::list<const LineKey*> order;  // most recently drawn first; the keys live in `lines`
    size_t lineBytes = 0;
    SDL_Renderer* renderer = nullptr;
    size_t capacity = kLineCacheBytes;
    uint64_t misses = 0;
};
State& S() {
    static auto* s = new State();  // outlives static teardown: the font closes with the process
    return *s;
}

std::string LookUpFont() {
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Only the path is kept: fontconfig's own tables can go.
    FcFini();
    return found;
}

void DropLines() {
    // Queued copies may still read the lines.
    if (Graphics* g = Graphics::Current()) g->Land();
    for (auto& [key, entry] : S().lines)
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    S().lines.clear();
    S().order.clear();
    S().lineBytes = 0;
}

// Least recently drawn first, until `incoming` more bytes fit (or nothing is left).
void EvictFor(Graphics& graphics, size_t incoming) {
    State& s = S();
    if (s.lineBytes + incoming <= s.capacity || s.order.empty()) return;
    graphics.Land();  // queued copies may read the lines to go
    while (s.lineBytes + incoming > s.capacity && !s.order.empty()) {
        auto victim = s.lines.find(*s.order.back());
        s.order.pop_back();
        if (victim == s.lines.end()) continue;
        if (victim->second.line.texture) SDL_DestroyTexture(victim->second.line.texture);
        s.lineBytes -= victim->second.bytes;
        s.lines.erase(victim);
    }
}

}  // namespace

const std::string& Font::Path() {
    State& s = S();
    if (!s.pathLooked) {
        s.pathLooked = true;
        s.path = LookUpFont();
        if (s.path.empty()) Log::Error("Font: fontconfig finds no Noto Sans CJK JP");
    }
    return s.path;
}

void Font::SetPath(std::string path) {
    State& s = S();
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    s.fontTried = false;
    s.fontSize = 0;
    s.metrics.clear();
    s.advances.clear();
    s.olderAdvances.clear();
    DropLines();
    s.path = std::move(path);
    s.pathLooked = !s.path.empty();
}

TTF_Font* Font::Get(int pixelSize) {
    State& s = S();
    if (pixelSize <= 0) return nullptr;
    if (!s.font) {
        if (s.fontTried) return nullptr;
        if (!s.ttfInit) {
            if (TTF_Init() != 0) {
                Log::Error(std::string("Font: ") + TTF_GetError());
                return nullptr;
            }
            s.ttfInit = true;
        }
        const std::string& path = Path();
        if (path.empty()) return nullptr;
        s.fontTried = true;
        s.font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
        if (!s.font) {
            Log::Error("Font: cannot open " + path + ": " + TTF_GetError());
            return nullptr;
        }
        s.fontSize = pixelSize;
        return s.font;
    }
    if (s.fontSize == pixelSize) return s.font;
    // The same face at another size draws what a face opened at that size draws.
    if (TTF_SetFontSize(s.font, pixelSize) != 0) {
        Log::Error("Font: no size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        s.fontSize = 0;
        return nullptr;
    }
    s.fontSize = pixelSize;
    return s.font;
}

float Font::Advance(int pixelSize, char32_t c) {
    State& s = S();
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | c;
    if (auto it = s.advances.find(key); it != s.advances.end()) return it->second;
    float adv = 0;
    if (auto it = s.olderAdvances.find(key); it != s.olderAdvances.end()) {
        adv = it->second;
    } else if (TTF_Font* f = Get(pixelSize)) {
        int a = 0;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &a) == 0)
            adv = static_cast<float>(a);
    }
    if (s.advances.size() >= kAdvanceGeneration) {
        s.olderAdvances = std::move(s.advances);
        s.advances = {};
    }
    s.advances[key] = adv;
    return adv;
}

namespace {
const Metrics* MetricsOf(int pixelSize) {
    State& s = S();
    if (auto it = s.metrics.find(pixelSize); it != s.metrics.end()) return &it->second;
    TTF_Font* f = Font::Get(pixelSize);
    if (!f) return nullptr;
    return &s.metrics.emplace(pixelSize, Metrics{TTF_FontLineSkip(f), TTF_FontAscent(f)}).first->second;
}
}  // namespace

int Font::LineSkip(int pixelSize) {
    const Metrics* m = MetricsOf(pixelSize);
    return m ? m->lineSkip : pixelSize;
}

int Font::Ascent(int pixelSize) {
    const Metrics* m = MetricsOf(pixelSize);
    return m ? m->ascent : pixelSize;
}

Font::Line Font::Render(Graphics& graphics, std::string_view utf8, int pixelSize, Color32 color) {
    State& s = S();
    if (utf8.empty() || !graphics.Renderer()) return {};
    if (s.renderer != graphics.Renderer()) {
        Graphics::AddCloseHook(&Font::ClearCache);
        DropLines();
        s.renderer = graphics.Renderer();
    }
    uint32_t packed =
        (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) | color.a;
    LineKey key{std::string(utf8), pixelSize, packed};
    if (auto it = s.lines.find(key); it != s.lines.end()) {
        s.order.splice(s.order.begin(), s.order, it->second.order);
        return it->second.line;
    }
    ++s.misses;
    Line line;
    if (TTF_Font* f = Get(pixelSize)) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(f, key.text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
        if (surface) {
            // Streaming offscreen, so the surface's copies can read the pixels SDL keeps.
            if (graphics.Backend() == Graphics::eBackend::Offscreen &&
                surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
                line.texture = SDL_CreateTexture(graphics.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
                if (line.texture &&
                    SDL_UpdateTexture(line.texture, nullptr, surface->pixels, surface->pitch) != 0) {
                    SDL_DestroyTexture(line.texture);
                    line.texture = nullptr;
                }
            }
            if (!line.texture) line.texture = SDL_CreateTextureFromSurface(graphics.Renderer(), surface);
            line.width = surface->w;
            line.height = surface->h;
            SDL_FreeSurface(surface);
            if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    const size_t bytes =
        (line.texture ? static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4u : 0u) +
        key.text.size() + kLineOverheadBytes;
    EvictFor(graphics, bytes);
    auto placed = s.lines.emplace(std::move(key), CachedLine{line, bytes, {}}).first;
    s.order.push_front(&placed->first);
    placed->second.order = s.order.begin();
    s.lineBytes += bytes;
    return line;
}

size_t Font::CachedLines() {
    return S().lines.size();
}

size_t Font::CachedLineBytes() {
    return S().lineBytes;
}

size_t Font::CachedAdvances() {
    return S().advances.size() + S().olderAdvances.size();
}

uint64_t Font::CacheMisses() {
    return S().misses;
}

void Font::SetCacheCapacity(size_t bytes) {
    S().capacity = bytes > 0 ? bytes : 1;
    if (Graphics* g = Graphics::Current()) EvictFor(*g, 0);
}

size_t Font::CacheCapacity() {
    return S().capacity;
}

void Font::ClearCache() {
    DropLines();
    S().renderer = nullptr;
}

}  // namespace engine
