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
    std::list<LineKey>::iterator order;
};

struct State {
    bool pathLooked = false;
    std::string path;
    bool ttfInit = false;
    std::unordered_map<int, TTF_Font*> fonts;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<LineKey, CachedLine, LineKeyHash> lines;
    std::list<LineKey> order;  // most recently drawn first
    SDL_Renderer* renderer = nullptr;
    size_t capacity = 2048;
    uint64_t misses = 0;
};
State& S() {
    static auto* s = new State();  // outlives static teardown: fonts close with the process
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
    for (auto& [size, f] : s.fonts) TTF_CloseFont(f);
    s.fonts.clear();
    s.advances.clear();
    DropLines();
    s.path = std::move(path);
    s.pathLooked = !s.path.empty();
}

TTF_Font* Font::Get(int pixelSize) {
    State& s = S();
    if (pixelSize <= 0) return nullptr;
    if (auto it = s.fonts.find(pixelSize); it != s.fonts.end()) return it->second;
    if (!s.ttfInit) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Font: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfInit = true;
    }
    const std::string& path = Path();
    if (path.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f) Log::Error("Font: cannot open " + path + ": " + TTF_GetError());
    s.fonts[pixelSize] = f;
    return f;
}

float Font::Advance(int pixelSize, char32_t c) {
    State& s = S();
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | c;
    if (auto it = s.advances.find(key); it != s.advances.end()) return it->second;
    float adv = 0;
    if (TTF_Font* f = Get(pixelSize)) {
        int a = 0;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &a) == 0)
            adv = static_cast<float>(a);
    }
    s.advances[key] = adv;
    return adv;
}

int Font::LineSkip(int pixelSize) {
    TTF_Font* f = Get(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int Font::Ascent(int pixelSize) {
    TTF_Font* f = Get(pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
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
    if (s.lines.size() >= s.capacity) graphics.Land();  // queued copies may read the lines to go
    while (s.lines.size() >= s.capacity && !s.order.empty()) {
        auto victim = s.lines.find(s.order.back());
        if (victim != s.lines.end()) {
            if (victim->second.line.texture) SDL_DestroyTexture(victim->second.line.texture);
            s.lines.erase(victim);
        }
        s.order.pop_back();
    }
    s.order.push_front(key);
    s.lines.emplace(std::move(key), CachedLine{line, s.order.begin()});
    return line;
}

size_t Font::CachedLines() {
    return S().lines.size();
}

uint64_t Font::CacheMisses() {
    return S().misses;
}

void Font::SetCacheCapacity(size_t lines) {
    S().capacity = lines > 0 ? lines : 1;
}

void Font::ClearCache() {
    DropLines();
    S().renderer = nullptr;
}

}  // namespace engine
