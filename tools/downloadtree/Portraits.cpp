/*
 * Draws a talk portrait as a list of simple coloured shapes. DrawPortrait looks the key up in a
 * table of looks and hands the parts that Figure collects to Paint. Figure stacks the picture from
 * back to front, with a helper for each larger layer, and later parts cover earlier ones. Many
 * details depend on that order, such as a mouth made by laying skin colour over a dark circle. In
 * the coordinates y grows downward, and a size reaches that far to each side of its position.
 */
#include "tools/downloadtree/Portraits.h"

#include <vector>

#include "tools/downloadtree/PlaceholderArt.h"

namespace placeholder {

namespace {

using S = eShape;
using Parts = std::vector<Part>;

// Short has no case of its own in HairBack or HairFront and takes their default branches, as would
// a new style that is given no case.
enum class eHair { Short, Spiky, Long, Ponytail, Bun, Bald };
enum class eHead { None, Hat, CaptainHat, Helmet, MinerHelmet, Turban, Beret, WitchHat, Headband, Star };
// The expression steers both Eyes and Mouth: Serene and Grin close the eyes, Smirk and Frown lower
// the lids, and Calm gets the plain line after the switch in Mouth.
enum class eFace { Smile, Grin, Calm, Serene, Surprised, Frown, Smirk };

// The table below fills this by position, so the order of the fields matters. The eye colour comes
// last: a row that sets it has to spell out beard and blush first, as "rival" does.
struct Look {
    const char* key;
    Rgb skin, hair, clothes;
    eHair hair_style;
    eHead head;
    eFace face;
    bool beard = false;
    bool blush = false;
    Rgb eyes{70, 50, 40};
};

constexpr Rgb kSkin{250, 214, 180};
constexpr Rgb kTan{205, 150, 105};
constexpr Rgb kDark{45, 35, 40};
constexpr Rgb kWhite{250, 250, 250};

// Searched from the top, so a second row with the same key would not be reached. The hair colour
// also tints brows, beard and the side tufts of a Bald head, so Bald rows need one too.
const Look c_cast[] = {
    {"hero", kSkin, {120, 80, 45}, {70, 120, 210}, eHair::Spiky, eHead::None, eFace::Smile},
    {"guide", kSkin, {240, 140, 60}, {90, 170, 90}, eHair::Ponytail, eHead::None, eFace::Grin, false, true},
    {"elder",
     {240, 205, 175},
     {235, 235, 235},
     {130, 90, 140},
     eHair::Bald,
     eHead::None,
     eFace::Serene,
     true},
    {"merchant", kSkin, {100, 70, 40}, {235, 150, 60}, eHair::Short, eHead::Hat, eFace::Grin},
    {"rival",
     kSkin,
     {200, 50, 45},
     {120, 40, 50},
     eHair::Spiky,
     eHead::None,
     eFace::Smirk,
     false,
     false,
     {60, 110, 60}},
    {"mimosa", kSkin, {245, 210, 90}, {150, 210, 120}, eHair::Long, eHead::None, eFace::Smile, false, true},
    {"sora", kSkin, {90, 160, 80}, {120, 180, 70}, eHair::Short, eHead::None, eFace::Surprised},
    {"hanna",
     kSkin,
     {110, 130, 160},
     {50, 70, 120},
     eHair::Long,
     eHead::None,
     eFace::Calm,
     false,
     false,
     {60, 90, 140}},
    {"tobi", kSkin, {150, 100, 50}, {240, 200, 70}, eHair::Short, eHead::Headband, eFace::Grin},
    {"vargas", kTan, {40, 35, 35}, {40, 60, 110}, eHair::Short, eHead::CaptainHat, eFace::Frown, true},
    {"dolf", kTan, {140, 90, 50}, {130, 130, 140}, eHair::Short, eHead::MinerHelmet, eFace::Smile, true},
    {"ruven",
     {190, 215, 235},
     {150, 160, 180},
     {140, 150, 170},
     eHair::Short,
     eHead::Helmet,
     eFace::Frown,
     false,
     false,
     {90, 200, 230}},
    {"serena", kSkin, {130, 90, 180}, {60, 60, 130}, eHair::Long, eHead::Star, eFace::Serene},
    {"zaid", {160, 110, 75}, {30, 30, 30}, {200, 170, 110}, eHair::Short, eHead::Turban, eFace::Calm, true},
    {"raul", kSkin, {130, 85, 50}, {140, 40, 70}, eHair::Long, eHead::Beret, eFace::Serene, false, true},
    {"gante", kTan, {190, 70, 40}, {120, 80, 50}, eHair::Bald, eHead::Headband, eFace::Grin, true},
    {"amane", kSkin, {30, 30, 40}, {215, 50, 60}, eHair::Bun, eHead::None, eFace::Calm, false, true},
    {"nox",
     {235, 225, 240},
     {200, 200, 215},
     {80, 40, 110},
     eHair::Long,
     eHead::WitchHat,
     eFace::Smirk,
     false,
     false,
     {170, 60, 170}},
};

// Keeps the order of `more`, because the order of the list is the order of drawing.
void Add(Parts& parts, const Parts& more) {
    parts.insert(parts.end(), more.begin(), more.end());
}

// Builds both eyes, then the brows. Iris, pupil and glint shift the same way on both sides instead
// of being mirrored, so the two eyes look in one direction.
Parts Eyes(const Look& look) {
    Parts p;
    for (float x : {-0.17f, 0.17f}) {
        if (look.face == eFace::Serene || look.face == eFace::Grin) {  // closed in a smile: an arc
            // The skin-coloured circle has the same height but sits 0.04 lower, so only a strip at
            // the top stays dark, from -0.17 to -0.13 in the middle.
            p.push_back({S::Circle, x, -0.1f, 0.09f, 0.07f, kDark});
            p.push_back({S::Circle, x, -0.06f, 0.1f, 0.07f, look.skin});
            continue;
        }
        // The white is 0.11 by 0.132 when surprised and 0.09 by 0.108 otherwise. The iris keeps
        // its size, so a surprised eye shows more white.
        const float r = look.face == eFace::Surprised ? 0.11f : 0.09f;
        Add(p, {{S::Circle, x, -0.1f, r, r * 1.2f, kWhite},
                {S::Circle, x + 0.01f, -0.09f, 0.06f, 0.07f, look.eyes},
                {S::Circle, x + 0.01f, -0.09f, 0.03f, 0.035f, kDark},
                {S::Circle, x - 0.02f, -0.12f, 0.015f, 0.015f, kWhite}});
        // The lid goes over the finished eye: its skin box spans -0.25 to -0.13 and hides the top
        // of the white, which starts near -0.21.
        if (look.face == eFace::Smirk || look.face == eFace::Frown)  // heavy lids
            Add(p, {{S::RoundedSquare, x, -0.19f, 0.12f, 0.06f, look.skin},
                    {S::RoundedSquare, x, -0.14f, 0.11f, 0.012f, kDark}});
    }
    // Brows: raised when surprised, low and heavy when frowning.
    const float browY = look.face == eFace::Surprised ? -0.32f : look.face == eFace::Frown ? -0.22f : -0.26f;
    const float browH = look.face == eFace::Frown ? 0.03f : 0.018f;
    // Darker than the hair, so the brows stay visible where the fringe comes down to them.
    const Rgb brow = Darker(look.hair, 0.7f);
    // This needs its own loop after the eyes: a frowning brow at -0.22 lies within the lid's box
    // and would be covered if drawn earlier.
    for (float x : {-0.17f, 0.17f}) p.push_back({S::RoundedSquare, x, browY, 0.09f, browH, brow});
    return p;
}

// The curved mouths are lip-coloured circles partly covered with skin colour, and the edge left
// free sets the expression. That works only on bare skin, so the head and the patch inside a beard
// have to be drawn before.
Parts Mouth(const Look& look) {
    const Rgb lips{150, 60, 60};
    switch (look.face) {
        case eFace::Smile:
        case eFace::Serene:
            // The lips reach down to 0.17 and the skin only to 0.13, which leaves a crescent along
            // the lower edge.
            return {{S::Circle, 0.0f, 0.1f, 0.12f, 0.07f, lips},
                    {S::Circle, 0.0f, 0.07f, 0.13f, 0.06f, look.skin}};
        case eFace::Grin:
            return {{S::Circle, 0.0f, 0.11f, 0.14f, 0.09f, lips},
                    {S::RoundedSquare, 0.0f, 0.05f, 0.15f, 0.04f, look.skin},
                    {S::Circle, 0.0f, 0.15f, 0.06f, 0.03f, Rgb{230, 110, 110}}};
        case eFace::Surprised:
            return {{S::Circle, 0.0f, 0.12f, 0.05f, 0.06f, lips}};
        case eFace::Frown:
            // The reverse of the smile: the skin starts at 0.11 and the lips at 0.08, so the upper
            // edge remains and the corners point down.
            return {{S::Circle, 0.0f, 0.14f, 0.1f, 0.06f, lips},
                    {S::Circle, 0.0f, 0.17f, 0.11f, 0.06f, look.skin}};
        case eFace::Smirk:
            // The skin circle's centre is 0.03 further left than that of the lips, so the crescent
            // is heavier on the right.
            return {{S::Circle, 0.05f, 0.1f, 0.1f, 0.05f, lips},
                    {S::Circle, 0.02f, 0.075f, 0.12f, 0.045f, look.skin}};
        case eFace::Calm:
            break;
    }
    return {{S::RoundedSquare, 0.0f, 0.1f, 0.08f, 0.015f, lips}};
}

// Drawn before everything else, so only what extends past the head shows. The default circle is
// 0.47 wide against the head's 0.42, a rim of 0.05 on each side.
Parts HairBack(const Look& look) {
    switch (look.hair_style) {
        case eHair::Long:
        case eHair::Bun:
            // The hair reaches down to 0.62, but the clothes start at 0.46 and are drawn later, so
            // its ends vanish behind the shoulders.
            return {{S::RoundedSquare, 0.0f, 0.02f, 0.53f, 0.6f, look.hair}};
        case eHair::Ponytail:
            return {{S::Circle, 0.52f, -0.25f, 0.2f, 0.28f, look.hair},
                    {S::Circle, 0.0f, -0.25f, 0.47f, 0.45f, look.hair}};
        case eHair::Bald:
            return {};
        default:
            return {{S::Circle, 0.0f, -0.25f, 0.47f, 0.45f, look.hair}};
    }
}

// Goes on after the head and before the eyes, so the fringe covers the forehead but not the brows.
Parts HairFront(const Look& look) {
    switch (look.hair_style) {
        case eHair::Bald:
            return {{S::Circle, -0.4f, -0.15f, 0.07f, 0.15f, look.hair},
                    {S::Circle, 0.4f, -0.15f, 0.07f, 0.15f, look.hair}};
        case eHair::Spiky:
            // The spikes come first and the cap of hair then hides their bases, which joins them
            // into one outline.
            return {{S::Triangle, -0.28f, -0.58f, 0.14f, 0.2f, look.hair},
                    {S::Triangle, 0.0f, -0.64f, 0.15f, 0.22f, look.hair},
                    {S::Triangle, 0.28f, -0.58f, 0.14f, 0.2f, look.hair},
                    {S::Circle, 0.0f, -0.44f, 0.44f, 0.2f, look.hair}};
        case eHair::Bun:
            return {{S::Circle, 0.0f, -0.7f, 0.2f, 0.16f, look.hair},
                    {S::RoundedSquare, 0.0f, -0.58f, 0.2f, 0.03f, Rgb{230, 60, 70}},
                    {S::Circle, 0.0f, -0.44f, 0.44f, 0.2f, look.hair}};
        default:
            return {{S::Circle, 0.0f, -0.44f, 0.44f, 0.2f, look.hair},
                    {S::Circle, -0.25f, -0.34f, 0.18f, 0.1f, look.hair}};
    }
}

// Lies over the hair but does not trim it, so tall hair can show above low headgear: the middle
// spike reaches -0.86, the dome of Helmet only -0.78. The Spiky and Bun rows of the table wear
// nothing.
Parts Headwear(const Look& look) {
    const Rgb gold{240, 200, 70};
    switch (look.head) {
        case eHead::Hat:
            return {{S::RoundedSquare, 0.0f, -0.74f, 0.34f, 0.18f, Rgb{150, 100, 60}},
                    {S::RoundedSquare, 0.0f, -0.6f, 0.36f, 0.04f, Rgb{200, 60, 60}},
                    {S::RoundedSquare, 0.0f, -0.52f, 0.66f, 0.07f, Rgb{150, 100, 60}}};
        case eHead::CaptainHat:
            return {{S::Circle, 0.0f, -0.66f, 0.5f, 0.2f, kWhite},
                    {S::RoundedSquare, 0.0f, -0.5f, 0.5f, 0.07f, Rgb{30, 40, 80}},
                    {S::Star, 0.0f, -0.64f, 0.09f, 0.09f, gold},
                    {S::RoundedSquare, 0.0f, -0.42f, 0.3f, 0.04f, Rgb{30, 40, 80}}};
        case eHead::Helmet:
            return {{S::Circle, 0.0f, -0.42f, 0.5f, 0.36f, Rgb{170, 180, 200}},
                    {S::RoundedSquare, 0.0f, -0.27f, 0.5f, 0.05f, Rgb{120, 130, 150}},
                    {S::Triangle, 0.0f, -0.84f, 0.06f, 0.14f, Rgb{150, 60, 80}}};
        case eHead::MinerHelmet:
            return {{S::Circle, 0.0f, -0.45f, 0.5f, 0.3f, Rgb{240, 190, 50}},
                    {S::RoundedSquare, 0.0f, -0.32f, 0.56f, 0.05f, Rgb{200, 150, 30}},
                    {S::Circle, 0.0f, -0.52f, 0.1f, 0.1f, Rgb{255, 250, 200}}};
        case eHead::Turban:
            return {{S::Circle, 0.0f, -0.5f, 0.52f, 0.3f, kWhite},
                    {S::Circle, 0.0f, -0.4f, 0.5f, 0.12f, Rgb{225, 220, 210}},
                    {S::Diamond, 0.0f, -0.46f, 0.07f, 0.1f, Rgb{60, 160, 200}}};
        case eHead::Beret:
            return {{S::Circle, 0.12f, -0.55f, 0.46f, 0.18f, Rgb{60, 50, 80}},
                    {S::RoundedSquare, 0.3f, -0.72f, 0.03f, 0.05f, Rgb{60, 50, 80}}};
        case eHead::WitchHat:
            return {{S::Triangle, 0.1f, -0.85f, 0.34f, 0.5f, Rgb{70, 40, 100}},
                    {S::RoundedSquare, 0.0f, -0.42f, 0.72f, 0.06f, Rgb{70, 40, 100}},
                    {S::RoundedSquare, 0.03f, -0.5f, 0.3f, 0.04f, Rgb{190, 120, 230}}};
        case eHead::Headband:
            return {{S::RoundedSquare, 0.0f, -0.36f, 0.45f, 0.04f, Rgb{220, 60, 60}},
                    {S::Triangle, 0.48f, -0.3f, 0.06f, 0.1f, Rgb{220, 60, 60}}};
        case eHead::Star:
            return {{S::Star, 0.32f, -0.5f, 0.14f, 0.14f, Rgb{255, 230, 110}}};
        case eHead::None:
            break;
    }
    return {};
}

Parts Figure(const Look& look) {
    const Rgb collar = Lighter(look.clothes, 0.35f);
    Parts p = HairBack(look);
    // Neck and ears come before the head, which overlaps them, so the chin and cheeks have clean
    // edges. The neck in turn covers the middle of the collar.
    Add(p, {{S::RoundedSquare, 0.0f, 0.86f, 0.78f, 0.4f, look.clothes},
            {S::Triangle, 0.0f, 0.55f, 0.2f, -0.16f, collar},
            {S::RoundedSquare, 0.0f, 0.36f, 0.12f, 0.14f, look.skin},
            {S::Circle, -0.42f, -0.08f, 0.08f, 0.1f, look.skin},
            {S::Circle, 0.42f, -0.08f, 0.08f, 0.1f, look.skin},
            {S::Circle, 0.0f, -0.1f, 0.42f, 0.46f, look.skin}});
    // The beard must follow the head, which would otherwise hide it, and its skin patch must be
    // there before Mouth draws on it.
    if (look.beard)
        Add(p, {{S::Circle, 0.0f, 0.16f, 0.34f, 0.26f, Darker(look.hair, 0.9f)},
                {S::Circle, 0.0f, 0.1f, 0.17f, 0.1f, look.skin}});
    Add(p, HairFront(look));
    Add(p, Eyes(look));
    if (look.blush)
        Add(p, {{S::Circle, -0.27f, 0.03f, 0.07f, 0.04f, Rgb{245, 160, 160}},
                {S::Circle, 0.27f, 0.03f, 0.07f, 0.04f, Rgb{245, 160, 160}}});
    // The nose is a darker tone of the character's own skin, so it suits light and dark faces
    // alike.
    p.push_back({S::Diamond, 0.0f, 0.0f, 0.03f, 0.04f, Darker(look.skin, 0.8f)});
    Add(p, Mouth(look));
    Add(p, Headwear(look));
    return p;
}

}  // namespace

// `index` and `count` matter only for an unknown key, so a cast member looks the same wherever it
// stands in the list.
engine::Texture DrawPortrait(int size, const std::string& key, int index, int count) {
    for (const Look& look : c_cast)
        if (key == look.key) return Paint(size, Figure(look));
    const Look plain{"", kSkin, {110, 80, 60}, Hue(index, count), eHair::Short, eHead::None, eFace::Calm};
    return Paint(size, Figure(plain));
}

}  // namespace placeholder
