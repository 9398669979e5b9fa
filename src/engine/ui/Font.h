#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

struct _TTF_Font;
struct SDL_Texture;

namespace engine {

class Graphics;

// The UI font (Noto Sans CJK JP, face 0, found through fontconfig) at pixel sizes, with glyph
// advances and rendered lines cached. Rendered lines are kept per (text, size, colour) for the
// current renderer; the least recently drawn go first when the cache is full.
class Font {
public:
    // The font file, looked up once; empty when fontconfig finds none.
    static const std::string& Path();
    // Overrides the lookup (tests, tools); an empty path returns to it.
    static void SetPath(std::string path);

    static _TTF_Font* Get(int pixelSize);
    static float Advance(int pixelSize, char32_t c);
    static int LineSkip(int pixelSize);
    static int Ascent(int pixelSize);

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The rendered line, made once and kept; none for empty text or without a font.
    static Line Render(Graphics& graphics, std::string_view utf8, int pixelSize, Color32 color);

    static size_t CachedLines();
    static uint64_t CacheMisses();
    static void SetCacheCapacity(size_t lines);
    static void ClearCache();
};

}  // namespace engine
