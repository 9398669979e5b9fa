#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

struct _TTF_Font;
struct SDL_Texture;

namespace engine {

class Graphics;

// The UI font (Noto Sans CJK JP, face 0, found through fontconfig) at pixel sizes, with glyph
// advances, metrics and rendered lines cached. One face serves every size: it is set to the size
// each call asks for. Rendered lines are kept per (text, size, colour) for the current renderer
// within a budget of bytes; the least recently drawn go first when it is spent.
class Font {
public:
    // The font file, looked up once; empty when fontconfig finds none.
    static const std::string& Path();
    // Overrides the lookup (tests, tools); an empty path returns to it.
    static void SetPath(std::string path);

    // The face set to `pixelSize`; it stays at that size until the next call of this class with
    // another one.
    static _TTF_Font* Get(int pixelSize);
    static float Advance(int pixelSize, char32_t c);
    static int LineSkip(int pixelSize);
    static int Ascent(int pixelSize);

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The rendered line, made once and kept; none for empty text or without a font. The texture
    // stays valid until a later Render call of another line may push it out.
    static Line Render(Graphics& graphics, std::string_view utf8, int pixelSize, Color32 color);

    static size_t CachedLines();
    // What the cached lines hold: their pixels and their keys.
    static size_t CachedLineBytes();
    static size_t CachedAdvances();
    static uint64_t CacheMisses();
    // The rendered lines' budget in bytes (the most recent line is kept even when it alone is over).
    static void SetCacheCapacity(size_t bytes);
    static size_t CacheCapacity();
    static void ClearCache();
};

}  // namespace engine
