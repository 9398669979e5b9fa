/*
 * Draws flat pictures into RGBA textures pixel by pixel: labelled shapes, items, monsters and
 * banners. Items and monsters are lists of parts in units of the picture's half size, with y
 * pointing down; Paint turns such a list into pixels by asking ShapeMeasure how far each pixel
 * lies from a part's centre. Pixels are overwritten rather than mixed, so the order of a list
 * decides what lies on top. Only banners mix: DrawBanner fills an opaque ground, then lays the
 * picture and the caption over it with Blend. If no font opens, the banner is returned without its
 * caption.
 */
#include "tools/downloadtree/PlaceholderArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/ui/Font.h"

namespace placeholder {

namespace {

// 5x7 glyphs, one byte per row, the low five bits from left (bit 4) to right (bit 0).
struct Glyph {
    // Letters stand in lower case only: Find folds capitals before it compares, so an entry under
    // a capital would not be reached.
    char c;
    // Read with the mask 0x10 >> col: the row 0x11 is 10001 in bits and sets the left and right
    // columns, 0x0E is 01110 and sets the three between.
    std::array<std::uint8_t, 7> rows;
};

constexpr Glyph c_glyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}}, {'b', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E}}, {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}}, {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {'g', {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E}}, {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}}, {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C}},
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12}}, {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'m', {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11}}, {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}}, {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}},
    {'q', {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01}}, {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}}, {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}}, {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}}, {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {'y', {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E}}, {'z', {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
};

// Returns null for a character without a glyph, such as a space; Text then leaves that cell empty.
const Glyph* Find(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const Glyph& g : c_glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Writes into a texture it does not own, so the texture must outlive it. The drawing functions
// keep both as locals and return the texture.
class Canvas {
public:
    explicit Canvas(engine::Texture& texture) : m_Texture(texture) {}

    // Pixels outside the texture are dropped, so callers may draw past the border. A pixel is
    // replaced, not mixed: its old colour and alpha are lost, which is how a hole with alpha 0
    // clears what was there.
    void Put(int x, int y, Rgb c, std::uint8_t alpha = 255) {
        if (x < 0 || y < 0 || x >= m_Texture.GetWidth() || y >= m_Texture.GetHeight()) return;
        // Four bytes per pixel, row after row: in a texture 10 wide, (3, 2) starts at byte (2 * 10
        // + 3) * 4 = 92.
        std::uint8_t* p =
            m_Texture.GetPixels().data() + (static_cast<size_t>(y) * m_Texture.GetWidth() + x) * 4u;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = alpha;
    }

    // Draws one line centred on centreX, each dot of a glyph as a square of `scale` pixels. The
    // text is handled byte by byte, so a character of several UTF-8 bytes takes several empty
    // cells.
    void Text(std::string_view text, int centreX, int top, int scale, Rgb colour) {
        // Five columns and one of space. With a width of 128 and scale 2 a cell is 12 pixels, and
        // (128 - 4) / 12 = 10 characters fit; a longer text loses its end. The scale must be 1 or
        // more, as `advance` is a divisor.
        const int advance = 6 * scale;
        const int fits = std::max(1, (m_Texture.GetWidth() - 2 * scale) / advance);
        if (static_cast<int>(text.size()) > fits) text = text.substr(0, static_cast<size_t>(fits));
        // The space after the last letter does not count for centring: 10 characters at scale 2
        // are 10 * 12 - 2 = 118 pixels wide, so around centre 64 they start at 5.
        int x0 = centreX - (static_cast<int>(text.size()) * advance - scale) / 2;
        for (char c : text) {
            if (const Glyph* g = Find(c))
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g->rows[static_cast<size_t>(row)] & (0x10 >> col))
                            for (int dy = 0; dy < scale; ++dy)
                                for (int dx = 0; dx < scale; ++dx)
                                    Put(x0 + col * scale + dx, top + row * scale + dy, colour);
            // Also for a character without a glyph, so the letters after it keep their places.
            x0 += advance;
        }
    }

private:
    engine::Texture& m_Texture;
};

// Distance-like measure of (x, y) from the centre, 1 on the shape's outline.
float ShapeMeasure(eShape shape, float x, float y) {
    // The first four shapes are the same in all quarters, so their formulas can work on one.
    const float ax = std::fabs(x), ay = std::fabs(y);
    switch (shape) {
        case eShape::Circle:
            return std::sqrt(x * x + y * y);
        case eShape::Diamond:
            return ax + ay;
        case eShape::RoundedSquare: {
            // Only the corners are round. Where both coordinates pass 0.7, the distance from (0.7,
            // 0.7) is added to 0.7, so (1, 1) gives 0.7 + 0.42 = 1.12 and is outside. Along the
            // straight sides the larger coordinate decides, and the two formulas meet without a
            // step.
            const float k = 0.3f, inner = 1.0f - k;
            const float dx = std::max(ax - inner, 0.0f), dy = std::max(ay - inner, 0.0f);
            if (dx > 0 && dy > 0) return inner + std::sqrt(dx * dx + dy * dy);
            return std::max(ax, ay);
        }
        case eShape::Hexagon:
            // Flat at the top and bottom, where ay reaches 1; the first term gives the slanted
            // sides.
            return std::max(ax * 0.8660254f + ay * 0.5f, ay);
        case eShape::Triangle:  // apex up at -1, base along +1
            // At y = 0 the sides are at ax = 0.5, since 2 * 0.5 - 0 = 1; at the base they are at
            // ax = 1.
            return std::max(y, 2.0f * ax - y);
        case eShape::Star: {  // five points, one straight up
            const float r = std::sqrt(x * x + y * y);
            // The angle is measured from straight up. Multiplied by 2.5, it makes |cos| peak every
            // 72 degrees, which gives the five points.
            const float a = std::atan2(x, -y) * 2.5f;
            // How far the star reaches in this direction: 1 at a point, 0.48 halfway between two
            // points, where the cosine is 0. The fourth power makes the points narrow.
            const float reach = 0.48f + 0.52f * std::pow(std::fabs(std::cos(a)), 4.0f);
            return r / reach;
        }
    }
    // Beyond every outline, so a value outside the enum draws nothing.
    return 2.0f;
}

}  // namespace

// Moves each channel towards white: 0 keeps the colour, 1 gives white, and 100 at 0.5 becomes 178.
// An amount above 1 could pass 255, which a byte cannot hold.
Rgb Lighter(Rgb c, float amount) {
    auto mix = [&](std::uint8_t x) { return static_cast<std::uint8_t>(std::lround(x + (255 - x) * amount)); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// Goes over the whole picture once for each part, so a later part covers an earlier one. Pixels
// that no part touches stay as the new texture has them. Half sizes must not be 0, as they are
// divisors.
engine::Texture Paint(int size, const std::vector<Part>& parts) {
    engine::Texture texture(size, size);
    Canvas canvas(texture);
    const float half = static_cast<float>(size) / 2.0f;
    const float radius = half * 0.92f;
    // The rim is meant in pixels, 2.5 across the part's narrower direction, and is converted to
    // units of the measure: at size 128 a half size of 0.5 is 29.4 pixels, so the width is 0.085.
    // A part with a half size of 0.035 gets 1.21, more than the whole measure, and is painted in
    // the rim colour alone.
    for (const Part& part : parts) {
        // A negative half size mirrors the shape (a triangle pointing down).
        const float rimWidth = 2.5f / (radius * std::min(std::fabs(part.rx), std::fabs(part.ry)));
        const Rgb rim = Darker(part.fill, 0.55f);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Adding 0.5 takes the centre of the pixel. The result is the place within the
                // part, from -1 to 1 between its edges.
                const float u = ((x + 0.5f - half) / radius - part.cx) / part.rx;
                const float v = ((y + 0.5f - half) / radius - part.cy) / part.ry;
                const float m = ShapeMeasure(part.shape, u, v);
                if (part.hole) {
                    // Clears colour and alpha; parts after the hole can fill it again.
                    if (m <= 1.0f) canvas.Put(x, y, Rgb{}, 0);
                } else if (m <= 1.0f - rimWidth) {
                    canvas.Put(x, y, part.fill);
                } else if (m <= 1.0f) {
                    canvas.Put(x, y, rim);
                }
            }
    }
    return texture;
}

// Goes round the hue circle at fixed saturation and brightness. `index` wraps at `count`, so 3 of
// 3 equals 0 of 3, and a count of 0 or less gives hue 0. Index 1 of 3 gives f = 2, sector 2 and
// the green (109, 242, 109). The index is expected to be 0 or more, as % keeps the sign.
Rgb Hue(int index, int count) {
    const float h = count > 0 ? static_cast<float>(index % count) / static_cast<float>(count) : 0.0f;
    const float s = 0.55f, v = 0.95f;
    const float f = h * 6.0f;
    // The sixth of the circle, with t the position inside it. p is the lowest channel value, q
    // falls from v to p as t grows and u rises from p to v; each sector gives them to other
    // channels.
    const int sector = static_cast<int>(f) % 6;
    const float t = f - std::floor(f);
    const float p = v * (1 - s), q = v * (1 - s * t), u = v * (1 - s * (1 - t));
    float r = v, g = u, b = p;
    switch (sector) {
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = u;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = u, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        // Sector 0 keeps the starting values.
        default:
            break;
    }
    auto byte = [](float x) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(r), byte(g), byte(b)};
}

// Scales each channel towards black: 200 at 0.55 becomes 110. The callers in this file stay below
// 1; a larger factor could pass 255.
Rgb Darker(Rgb c, float factor) {
    auto scale = [&](std::uint8_t x) { return static_cast<std::uint8_t>(std::lround(x * factor)); };
    return {scale(c.r), scale(c.g), scale(c.b)};
}

// One shape fills the picture, so positions go to ShapeMeasure without a part's offset and half
// sizes. The label comes last, to lie on top of the shape.
engine::Texture Draw(int size, eShape shape, Rgb fill, Rgb rim, std::string_view label) {
    engine::Texture texture(size, size);
    Canvas canvas(texture);
    const float half = static_cast<float>(size) / 2.0f;
    const float radius = half * 0.92f;
    const float rimWidth = 3.0f / radius;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float m = ShapeMeasure(shape, (x + 0.5f - half) / radius, (y + 0.5f - half) / radius);
            if (m <= 1.0f - rimWidth)
                canvas.Put(x, y, fill);
            else if (m <= 1.0f)
                canvas.Put(x, y, rim);
        }
    // Never 0, which would make the cell width in Text a zero divisor. At size 128 the scale is 2;
    // the label starts at row 64 - 8 = 56 and is 14 rows tall, so it sits about the middle.
    const int scale = std::max(1, size / 64);
    canvas.Text(label, size / 2, size / 2 - 4 * scale, scale, Darker(rim, 0.45f));
    return texture;
}

// Each kind is a list for Paint from back to front, so moving an entry changes what is covered.
// Lighter and darker shades are derived from `colour`; brown and gold are the same for all items.
engine::Texture DrawItem(int size, eItemKind kind, Rgb colour) {
    const Rgb shine = Lighter(colour, 0.7f);
    const Rgb brown{150, 100, 60};
    const Rgb gold{240, 196, 64};
    switch (kind) {
        case eItemKind::Potion:  // a round flask with its cork
            // The neck runs down to -0.34 while the flask begins at -0.44, so the flask, drawn
            // later, covers the joint.
            return Paint(size, {{eShape::RoundedSquare, 0.0f, -0.58f, 0.22f, 0.24f, Rgb{215, 232, 242}},
                                {eShape::RoundedSquare, 0.0f, -0.84f, 0.17f, 0.12f, brown},
                                {eShape::Circle, 0.0f, 0.22f, 0.66f, 0.66f, colour},
                                {eShape::Circle, -0.26f, 0.02f, 0.12f, 0.17f, shine}});
        case eItemKind::Fruit:  // a round fruit with a stem and a leaf
            return Paint(size, {{eShape::RoundedSquare, 0.02f, -0.7f, 0.07f, 0.2f, brown},
                                {eShape::Circle, 0.3f, -0.7f, 0.26f, 0.12f, Rgb{90, 180, 80}},
                                {eShape::Circle, 0.0f, 0.12f, 0.74f, 0.68f, colour},
                                {eShape::Circle, -0.32f, -0.1f, 0.13f, 0.16f, shine}});
        case eItemKind::Ticket:  // a ticket with notched ends, a tear line and a star
            // The holes are centred on the ticket's ends at 0.94, so half of each circle cuts a
            // notch into the body. They must follow the body; before it they would clear nothing.
            return Paint(size, {{eShape::RoundedSquare, 0.0f, 0.0f, 0.94f, 0.54f, colour},
                                {eShape::Circle, -0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
                                {eShape::Circle, 0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
                                {eShape::RoundedSquare, 0.46f, 0.0f, 0.035f, 0.4f, Darker(colour, 0.6f)},
                                {eShape::Diamond, -0.2f, 0.0f, 0.26f, 0.3f, shine}});
        case eItemKind::Coin:  // a coin with a raised face and a slot
            return Paint(size, {{eShape::Circle, 0.0f, 0.0f, 0.88f, 0.88f, colour},
                                {eShape::Circle, 0.0f, 0.0f, 0.64f, 0.64f, Lighter(colour, 0.25f)},
                                {eShape::RoundedSquare, 0.0f, 0.0f, 0.11f, 0.36f, Darker(colour, 0.75f)}});
        case eItemKind::Gem:  // a cut stone: an outline and its table
            return Paint(size, {{eShape::Diamond, 0.0f, 0.0f, 0.72f, 0.9f, colour},
                                {eShape::Diamond, 0.0f, -0.12f, 0.36f, 0.42f, Lighter(colour, 0.35f)},
                                {eShape::Circle, -0.18f, -0.3f, 0.08f, 0.1f, shine}});
        case eItemKind::Ring:  // a gold band with a stone on top
            // The hole leaves a band 0.22 wide. The stone comes after the hole, so the hole does
            // not cut into it.
            return Paint(size, {{eShape::Circle, 0.0f, 0.18f, 0.72f, 0.7f, gold},
                                {eShape::Circle, 0.0f, 0.18f, 0.5f, 0.48f, Rgb{}, true},
                                {eShape::Diamond, 0.0f, -0.58f, 0.3f, 0.3f, colour}});
    }
    // An empty picture for a value outside the enum.
    return engine::Texture(size, size);
}

namespace {

// A creature seen from the side, facing left, in its body colour with its accent colour on the
// family's mark (mane, wing, belly, cloak).
std::vector<Part> Creature(eFamily family, Rgb body, Rgb accent) {
    const Rgb horn{240, 230, 195};
    const Rgb eye{30, 25, 30};
    const Rgb belly = Lighter(body, 0.5f);
    using S = eShape;
    // The lists go from back to front. In the wolf, tail and legs come before the body, the ears
    // before the head that covers their base, and the eye last.
    switch (family) {
        case eFamily::Wolf:
            return {{S::Diamond, 0.72f, -0.12f, 0.3f, 0.1f, accent},
                    {S::RoundedSquare, -0.25f, 0.52f, 0.08f, 0.3f, body},
                    {S::RoundedSquare, 0.4f, 0.52f, 0.08f, 0.3f, body},
                    {S::Circle, 0.1f, 0.15f, 0.55f, 0.3f, body},
                    {S::Diamond, -0.62f, -0.5f, 0.09f, 0.2f, accent},
                    {S::Diamond, -0.4f, -0.52f, 0.09f, 0.2f, accent},
                    {S::Circle, -0.5f, -0.22f, 0.27f, 0.24f, body},
                    {S::RoundedSquare, -0.78f, -0.12f, 0.17f, 0.1f, belly},
                    {S::Circle, -0.55f, -0.28f, 0.05f, 0.05f, eye}};
        case eFamily::Cat:
            return {{S::RoundedSquare, 0.68f, -0.22f, 0.06f, 0.38f, accent},
                    {S::RoundedSquare, -0.25f, 0.55f, 0.08f, 0.25f, body},
                    {S::RoundedSquare, 0.35f, 0.55f, 0.08f, 0.25f, body},
                    {S::Circle, 0.05f, 0.22f, 0.5f, 0.3f, body},
                    {S::Diamond, -0.7f, -0.55f, 0.1f, 0.22f, accent},
                    {S::Diamond, -0.3f, -0.55f, 0.1f, 0.22f, accent},
                    {S::Circle, -0.5f, -0.2f, 0.32f, 0.3f, body},
                    {S::Circle, -0.62f, -0.25f, 0.05f, 0.06f, eye},
                    {S::Circle, -0.38f, -0.25f, 0.05f, 0.06f, eye},
                    {S::Diamond, -0.5f, -0.08f, 0.05f, 0.04f, belly}};
        case eFamily::Bird:
            // The body hides the top of the legs; the wing lies on the body because it follows it.
            return {{S::Diamond, 0.6f, 0.25f, 0.3f, 0.14f, accent},
                    {S::RoundedSquare, -0.1f, 0.62f, 0.04f, 0.2f, horn},
                    {S::RoundedSquare, 0.15f, 0.62f, 0.04f, 0.2f, horn},
                    {S::Circle, 0.05f, 0.1f, 0.5f, 0.38f, body},
                    {S::Circle, 0.15f, 0.0f, 0.38f, 0.2f, accent},
                    {S::Diamond, -0.68f, -0.36f, 0.18f, 0.07f, horn},
                    {S::Circle, -0.4f, -0.4f, 0.25f, 0.24f, body},
                    {S::Circle, -0.45f, -0.46f, 0.05f, 0.05f, eye}};
        case eFamily::Horse:
            return {{S::Diamond, 0.7f, 0.05f, 0.12f, 0.35f, accent},
                    {S::RoundedSquare, -0.3f, 0.5f, 0.07f, 0.38f, body},
                    {S::RoundedSquare, 0.45f, 0.5f, 0.07f, 0.38f, body},
                    {S::Circle, 0.1f, 0.02f, 0.58f, 0.28f, body},
                    {S::RoundedSquare, -0.38f, -0.32f, 0.14f, 0.32f, body},
                    {S::RoundedSquare, -0.26f, -0.42f, 0.06f, 0.3f, accent},
                    {S::RoundedSquare, -0.6f, -0.58f, 0.24f, 0.14f, body},
                    {S::Diamond, -0.42f, -0.78f, 0.06f, 0.1f, body},
                    {S::Circle, -0.55f, -0.62f, 0.04f, 0.04f, eye}};
        case eFamily::Buffalo:
            return {{S::RoundedSquare, -0.28f, 0.58f, 0.12f, 0.22f, body},
                    {S::RoundedSquare, 0.42f, 0.58f, 0.12f, 0.22f, body},
                    {S::Circle, 0.12f, 0.05f, 0.62f, 0.45f, body},
                    {S::Circle, 0.2f, -0.2f, 0.4f, 0.2f, accent},
                    {S::Diamond, -0.78f, -0.32f, 0.1f, 0.22f, horn},
                    {S::Diamond, -0.3f, -0.34f, 0.1f, 0.22f, horn},
                    {S::Circle, -0.55f, 0.02f, 0.28f, 0.28f, body},
                    {S::RoundedSquare, -0.62f, 0.2f, 0.16f, 0.1f, belly},
                    {S::Circle, -0.6f, -0.06f, 0.05f, 0.05f, eye}};
        case eFamily::Serpent:
            // Overlapping circles from the end of the tail to the head, each covering part of the
            // one before.
            return {{S::Circle, 0.62f, 0.55f, 0.16f, 0.14f, body},
                    {S::Circle, 0.35f, 0.45f, 0.22f, 0.2f, body},
                    {S::Circle, 0.05f, 0.5f, 0.26f, 0.22f, body},
                    {S::Circle, -0.2f, 0.3f, 0.26f, 0.24f, accent},
                    {S::Circle, -0.3f, 0.0f, 0.24f, 0.24f, body},
                    {S::Circle, -0.2f, -0.28f, 0.22f, 0.22f, body},
                    {S::Diamond, -0.1f, -0.62f, 0.07f, 0.18f, horn},
                    {S::Circle, -0.45f, -0.5f, 0.3f, 0.2f, body},
                    {S::Circle, -0.52f, -0.56f, 0.05f, 0.05f, eye}};
        case eFamily::Dragon:
            // The wing comes before the body and so stands behind it; the belly follows the body,
            // which would hide it otherwise.
            return {{S::Diamond, 0.7f, 0.35f, 0.3f, 0.1f, body},
                    {S::Diamond, 0.25f, -0.4f, 0.45f, 0.4f, accent},
                    {S::RoundedSquare, -0.15f, 0.55f, 0.09f, 0.28f, body},
                    {S::RoundedSquare, 0.3f, 0.55f, 0.09f, 0.28f, body},
                    {S::Circle, 0.1f, 0.2f, 0.45f, 0.3f, body},
                    {S::Circle, 0.05f, 0.3f, 0.3f, 0.16f, belly},
                    {S::RoundedSquare, -0.38f, -0.15f, 0.12f, 0.3f, body},
                    {S::Diamond, -0.4f, -0.72f, 0.06f, 0.16f, horn},
                    {S::RoundedSquare, -0.58f, -0.48f, 0.26f, 0.15f, body},
                    {S::Circle, -0.58f, -0.52f, 0.05f, 0.05f, eye}};
        case eFamily::DemiHuman:
            // Symmetric about cx = 0, so this one faces the viewer.
            return {{S::RoundedSquare, -0.15f, 0.62f, 0.1f, 0.28f, body},
                    {S::RoundedSquare, 0.15f, 0.62f, 0.1f, 0.28f, body},
                    {S::RoundedSquare, -0.38f, 0.05f, 0.08f, 0.32f, body},
                    {S::RoundedSquare, 0.38f, 0.05f, 0.08f, 0.32f, body},
                    {S::RoundedSquare, 0.0f, 0.1f, 0.3f, 0.38f, accent},
                    {S::Circle, 0.0f, -0.5f, 0.26f, 0.26f, body},
                    {S::Diamond, 0.0f, -0.84f, 0.22f, 0.12f, accent},
                    {S::Circle, -0.1f, -0.5f, 0.045f, 0.05f, eye},
                    {S::Circle, 0.1f, -0.5f, 0.045f, 0.05f, eye}};
    }
    // No parts for a value outside the enum; Paint then draws nothing.
    return {};
}

}  // namespace

engine::Texture DrawMonster(int size, eFamily family, Rgb body, Rgb accent, bool child) {
    // The list is scaled before painting, not the picture afterwards, so the rims keep their width
    // in pixels.
    std::vector<Part> parts = Creature(family, body, accent);
    // A child is the same creature, smaller and standing on the same ground.
    if (child)
        for (Part& p : parts) {
            p.cx *= 0.72f;
            // The wolf's feet end at 0.52 + 0.3 = 0.82. Scaled and shifted they end at 0.59 + 0.22
            // = 0.81; without the shift the child would float.
            p.cy = p.cy * 0.72f + 0.22f;
            p.rx *= 0.72f;
            p.ry *= 0.72f;
        }
    return Paint(size, parts);
}

namespace {

// Lays `top` over `ground` with its top left corner at (x, y), mixing by `top`'s alpha.
void Blend(engine::Texture& ground, const engine::Texture& top, int x, int y) {
    // Alpha 255 replaces the ground, 0 leaves it, and white at 128 on black gives 128. The colours
    // are weighted as if the ground were opaque, which holds for a banner, whose pixels are all
    // written with alpha 255 first.
    for (int ty = 0; ty < top.GetHeight(); ++ty)
        for (int tx = 0; tx < top.GetWidth(); ++tx) {
            const int gx = x + tx, gy = y + ty;
            // What sticks out over the border is cut off, so x and y may be negative.
            if (gx < 0 || gy < 0 || gx >= ground.GetWidth() || gy >= ground.GetHeight()) continue;
            const std::uint8_t* s =
                top.GetPixels().data() + (static_cast<size_t>(ty) * top.GetWidth() + tx) * 4u;
            std::uint8_t* d =
                ground.GetPixels().data() + (static_cast<size_t>(gy) * ground.GetWidth() + gx) * 4u;
            const int a = s[3];
            for (int i = 0; i < 3; ++i) d[i] = static_cast<std::uint8_t>((s[i] * a + d[i] * (255 - a)) / 255);
            d[3] = static_cast<std::uint8_t>(a + d[3] * (255 - a) / 255);
        }
}

// The caption as a picture: white letters with a dark edge, so they read on any ground.
engine::Texture Caption(const std::string& text, int pixelSize, Rgb edge) {
    // Font, rendering and conversion can each fail. A failure is passed on as a null pointer and
    // ends in a 1 by 1 texture, which DrawBanner takes as no caption.
    TTF_Font* font = engine::Font::Get(pixelSize);
    SDL_Surface* rendered =
        font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // Gives the byte order R, G, B, A on a little-endian machine, so alpha is byte 3, as alphaAt
    // reads it. The conversion makes a new surface, so the first one can be freed at once.
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!surface) return engine::Texture(1, 1);
    // Both the room added on each side and the distance the dark edge reaches.
    const int pad = 2;
    engine::Texture out(surface->w + 2 * pad, surface->h + 2 * pad);
    // Gives 0 outside the surface, so the loops may ask for places in the padding. Rows are found
    // through `pitch`, since a row can be longer than w * 4 bytes. The surface must not be freed
    // before the loops end.
    auto alphaAt = [surface](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    for (int y = 0; y < out.GetHeight(); ++y)
        for (int x = 0; x < out.GetWidth(); ++x) {
            // The strongest alpha within 2 pixels. Beside a solid letter a is 0 but `around` is
            // 255, which gives an opaque pixel of the edge colour; 3 pixels away both are 0.
            int around = 0;
            for (int dy = -pad; dy <= pad; ++dy)
                for (int dx = -pad; dx <= pad; ++dx)
                    around = std::max(around, alphaAt(x - pad + dx, y - pad + dy));
            const int a = alphaAt(x - pad, y - pad);
            std::uint8_t* p = out.GetPixels().data() + (static_cast<size_t>(y) * out.GetWidth() + x) * 4u;
            // White over the edge colour by the letter's own alpha, so the soft border of a letter
            // fades into the edge and not into the ground.
            p[0] = static_cast<std::uint8_t>((255 * a + edge.r * (255 - a)) / 255);
            p[1] = static_cast<std::uint8_t>((255 * a + edge.g * (255 - a)) / 255);
            p[2] = static_cast<std::uint8_t>((255 * a + edge.b * (255 - a)) / 255);
            p[3] = static_cast<std::uint8_t>(std::max(a, around));
        }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

engine::Texture DrawBanner(int width, int height, eBannerKind kind, Rgb colour, const std::string& caption) {
    // A banner 160 tall gets a picture of 120.
    const int pictureSize = height * 3 / 4;
    // Remains only for a value outside the enum, as each case assigns a painted picture.
    engine::Texture picture(1, 1);
    switch (kind) {
        case eBannerKind::News:  // a letter in its envelope
            picture = Paint(pictureSize, {{eShape::RoundedSquare, 0.0f, 0.1f, 0.9f, 0.6f, Rgb{250, 246, 232}},
                                          {eShape::Diamond, 0.0f, -0.25f, 0.9f, 0.45f, Rgb{236, 226, 200}},
                                          {eShape::Circle, 0.0f, 0.12f, 0.16f, 0.16f, Rgb{220, 70, 70}}});
            break;
        case eBannerKind::Summon:  // a shining egg on a gem
            picture = Paint(pictureSize, {{eShape::Diamond, 0.0f, 0.55f, 0.7f, 0.35f, Rgb{120, 200, 250}},
                                          {eShape::Circle, 0.0f, -0.1f, 0.5f, 0.65f, Rgb{252, 240, 210}},
                                          {eShape::Diamond, -0.14f, -0.15f, 0.12f, 0.12f, Rgb{240, 196, 64}},
                                          {eShape::Diamond, 0.18f, 0.12f, 0.1f, 0.1f, Rgb{240, 120, 160}},
                                          {eShape::Diamond, 0.72f, -0.7f, 0.14f, 0.2f, Rgb{255, 250, 200}}});
            break;
        case eBannerKind::Link:  // a globe
            picture =
                Paint(pictureSize, {{eShape::Circle, 0.0f, 0.0f, 0.85f, 0.85f, Rgb{90, 160, 230}},
                                    {eShape::Circle, -0.25f, -0.2f, 0.3f, 0.25f, Rgb{110, 190, 90}},
                                    {eShape::Circle, 0.3f, 0.3f, 0.28f, 0.22f, Rgb{110, 190, 90}},
                                    {eShape::RoundedSquare, 0.0f, 0.0f, 0.85f, 0.02f, Rgb{220, 240, 250}}});
            break;
    }
    // The overload that takes a picture; `largest` stays 0.
    return DrawBanner(width, height, picture, colour, caption);
}

// Draws from back to front: ground with frame, rays, picture, caption. The places of the picture
// and of the caption's left edge depend on the height alone, so a wider banner only gives the
// caption more room.
engine::Texture DrawBanner(int width, int height, const engine::Texture& picture, Rgb colour,
                           const std::string& caption, int largest) {
    engine::Texture banner(width, height);
    Canvas canvas(banner);
    // The ground: the colour, lighter to the top, with a dark frame.
    const Rgb frame = Darker(colour, 0.5f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            // 0.45 at the top row, falling towards 0 at the bottom.
            const float light = 0.45f * (1.0f - static_cast<float>(y) / static_cast<float>(height));
            canvas.Put(x, y, edge ? frame : Lighter(colour, light));
        }
    // Rays behind the picture.
    const float cx = height * 0.6f, cy = height * 0.5f;
    // Starts at 3 and stops 3 short to spare the frame.
    for (int y = 3; y < height - 3; ++y)
        for (int x = 3; x < width - 3; ++x) {
            const float angle = std::atan2(y - cy, x - cx);
            // Adding 7 pi makes the angle positive, as fmod keeps the sign; it is 42 whole steps
            // of pi / 6, so the rays are not shifted. The first half of each 30 degrees is
            // lightened, which makes 12 rays of 15 degrees.
            if (std::fmod(angle + 7.0f * 3.14159265f, 3.14159265f / 6.0f) < 3.14159265f / 12.0f)
                canvas.Put(x, y, Lighter(colour, 0.3f));
        }
    // Centres the picture on the point the rays come from. At height 160 a picture of 120 covers x
    // from 36 to 156, and the caption's area starts at 160 * 6 / 5 = 192.
    Blend(banner, picture, static_cast<int>(cx) - picture.GetWidth() / 2,
          static_cast<int>(cy) - picture.GetHeight() / 2);
    // The caption right of the picture, at the largest size that keeps it clear of the frame.
    const int left = height * 6 / 5, room = width - left - 12;
    int pixelSize = std::max(10, largest > 0 ? largest : height / 4);
    // Takes the first size at which the caption fits. At 10 the loop stops without measuring, so a
    // very long caption can be wider than the room, and Blend cuts it at the banner's border. A
    // missing font ends the search too; Caption makes its own check for that.
    for (int w = 0; pixelSize > 10; --pixelSize)
        if (TTF_Font* font = engine::Font::Get(pixelSize);
            !font || (TTF_SizeUTF8(font, caption.c_str(), &w, nullptr) == 0 && w <= room))
            break;
    const engine::Texture text = Caption(caption, pixelSize, Darker(colour, 0.35f));
    // A rendered caption is at least 5 wide with its padding, so a width of 1 means there is none.
    // The padding was not measured above; the 12 pixels kept free on the right leave space for it.
    if (text.GetWidth() > 1)
        Blend(banner, text, left + (room - text.GetWidth()) / 2, (height - text.GetHeight()) / 2);
    return banner;
}

}  // namespace placeholder
