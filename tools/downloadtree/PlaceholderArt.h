#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"

// Placeholder pictures for the download tree: flat shapes in a colour with a label in a small
// pixel font, so a person can tell at a glance which file is on screen.
namespace placeholder {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

enum class eShape { Circle, Diamond, RoundedSquare, Hexagon, Triangle, Star };

// A colour of the hue wheel at `index` of `count`, bright enough for dark text.
Rgb Hue(int index, int count);
Rgb Darker(Rgb colour, float factor);
Rgb Lighter(Rgb colour, float amount);

// One flat part of a drawing: a shape centred at (cx, cy) with half sizes (rx, ry), in units of
// the picture's half size. A hole clears what the parts before it drew.
struct Part {
    eShape shape;
    float cx, cy, rx, ry;
    Rgb fill;
    bool hole = false;
};

// Paints the parts in order, each with a dark rim, on a transparent ground.
engine::Texture Paint(int size, const std::vector<Part>& parts);

// A square picture: a transparent ground, the shape filled with `fill` and rimmed with `rim`, the
// label in dark pixels across the lower part (cut to what fits).
engine::Texture Draw(int size, eShape shape, Rgb fill, Rgb rim, std::string_view label);

// Item pictures: a small drawing of the item's kind in `colour`, with no text on it.
enum class eItemKind { Potion, Fruit, Ticket, Coin, Gem, Ring };
engine::Texture DrawItem(int size, eItemKind kind, Rgb colour);

// Monster thumbnails: the family's silhouette in the monster's body colour with its accent colour;
// a child is drawn smaller.
enum class eFamily { Wolf, Bird, Horse, Buffalo, Serpent, Dragon, Cat, DemiHuman };
engine::Texture DrawMonster(int size, eFamily family, Rgb body, Rgb accent, bool child);

// Home banners (wide): a picture of what the banner leads to on the left on a ground of `colour`,
// with `caption` in the UI font beside it (left out where the font cannot be opened).
enum class eBannerKind { News, Summon, Link };
engine::Texture DrawBanner(int width, int height, eBannerKind kind, Rgb colour, const std::string& caption);
// The same with `picture` (about three quarters of the height tall) in place of the kind's drawing;
// the caption's letters are at most `largest` pixels (a quarter of the height when 0).
engine::Texture DrawBanner(int width, int height, const engine::Texture& picture, Rgb colour,
                           const std::string& caption, int largest = 0);

}  // namespace placeholder
