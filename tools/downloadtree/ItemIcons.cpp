/*
 * Draws an item's icon from its number alone, as a list of simple coloured shapes. Drawing splits
 * the id into a block of a thousand and a position within it, the block picks the function for
 * that family, and DrawItemIcon paints the list that comes back. An empty list means that the id
 * has no picture and becomes nullopt. Shapes are painted in list order, so later ones cover
 * earlier ones. Positions and half-sizes are measured from the middle, roughly -1 to 1, with y
 * growing downwards; a negative half-height makes a triangle point down.
 */
#include "tools/downloadtree/ItemIcons.h"

#include <vector>

#include "tools/downloadtree/PlaceholderArt.h"

namespace placeholder {

namespace {

using S = eShape;
using Parts = std::vector<Part>;

// These colours are shared by several drawings, so changing one recolours them all: kGold is at
// once the finer tickets, the manure's stars, the orb's stand and the medal.
constexpr Rgb kGreen{90, 170, 70};
constexpr Rgb kLeaf{120, 195, 90};
constexpr Rgb kBrown{150, 100, 60};
constexpr Rgb kGold{240, 200, 70};
constexpr Rgb kWhite{248, 246, 240};
constexpr Rgb kDark{40, 35, 40};

// Fire, water, wind, earth, thunder, ice, light, dark, forest, steel: the order of the masters'
// elements and of the skills taught by seeds.
constexpr Rgb kElements[] = {{235, 90, 60},  {70, 130, 230},  {120, 215, 170}, {180, 130, 70},
                             {245, 215, 60}, {165, 225, 248}, {255, 240, 160}, {130, 80, 170},
                             {80, 170, 70},  {160, 170, 185}};

// Appends more on top of what parts already holds, since the end of the list is painted last. The
// two must be different lists, because a vector may not insert a range of its own elements; the
// braced lists at the calls are temporaries and meet that rule.
void Add(Parts& parts, const Parts& more) {
    parts.insert(parts.end(), more.begin(), more.end());
}

// The mark of a finer grade (special crops, deluxe tickets, big nuts): a gold star in the corner.
void Sparkle(Parts& parts) {
    // Centred at 0.62, -0.64 with a half-size of 0.32, the star reaches 0.94 to the right and 0.96
    // up, just inside the picture. Add it after the item's own shapes, or they may cover it.
    parts.push_back({S::Star, 0.62f, -0.64f, 0.32f, 0.32f, Rgb{255, 222, 80}});
}

// A small mark of one of four outlines, lighter than what it sits on.
Part Mark(int variant, float cx, float cy, float r, Rgb colour) {
    // The variants are 0 diamond, 1 circle, 2 star and 3 hexagon, and they repeat after that, so 5
    // is a circle again. A negative variant is not allowed, as % would then give a negative index.
    static const S c_marks[] = {S::Diamond, S::Circle, S::Star, S::Hexagon};
    return {c_marks[variant % 4], cx, cy, r, r, colour};
}

Parts Potion(Rgb colour, bool cross) {
    Parts p = {{S::RoundedSquare, 0.0f, -0.58f, 0.22f, 0.24f, Rgb{215, 232, 242}},
               {S::RoundedSquare, 0.0f, -0.84f, 0.17f, 0.12f, kBrown},
               {S::Circle, 0.0f, 0.22f, 0.66f, 0.66f, colour},
               {S::Circle, -0.28f, 0.02f, 0.12f, 0.17f, Lighter(colour, 0.7f)}};
    if (cross)
        Add(p, {{S::RoundedSquare, 0.08f, 0.3f, 0.3f, 0.09f, kWhite},
                {S::RoundedSquare, 0.08f, 0.3f, 0.09f, 0.3f, kWhite}});
    return p;
}

// The white label is exactly as wide as the bottle, 0.4 to each side, so it reads as a band around
// it. The star shares the label's centre at 0.25 and must move with it.
Parts Bottle(Rgb colour) {
    return {{S::RoundedSquare, 0.0f, -0.7f, 0.14f, 0.2f, Rgb{215, 232, 242}},
            {S::RoundedSquare, 0.0f, -0.9f, 0.16f, 0.08f, Rgb{200, 60, 60}},
            {S::RoundedSquare, 0.0f, 0.2f, 0.4f, 0.7f, colour},
            {S::RoundedSquare, 0.0f, 0.25f, 0.4f, 0.2f, kWhite},
            {S::Star, 0.0f, 0.25f, 0.16f, 0.16f, Darker(colour, 0.8f)}};
}

// Item 100001 arrives here as n = 0. Cases 2 and 4 reuse the shape of the case before them in
// another colour and add the gold star. A number outside 0 to 8 gives an empty list, which the
// caller reads as no picture.
Parts Usable(int n) {
    switch (n) {
        case 0:
            return Potion({110, 200, 110}, false);
        case 1:
            return Potion({90, 170, 235}, true);
        case 2: {
            Parts p = Potion({235, 90, 120}, true);
            Sparkle(p);
            return p;
        }
        case 3:
            return Bottle({245, 200, 70});
        case 4: {
            Parts p = Bottle({245, 140, 50});
            Sparkle(p);
            return p;
        }
        case 5:  // a folded paper of cleansing powder
            return {{S::Diamond, 0.0f, 0.1f, 0.85f, 0.6f, kWhite},
                    {S::Triangle, 0.0f, 0.05f, 0.45f, 0.35f, Rgb{150, 210, 250}},
                    {S::Star, -0.4f, -0.45f, 0.14f, 0.14f, Rgb{190, 230, 255}},
                    {S::Star, 0.45f, -0.5f, 0.1f, 0.1f, Rgb{190, 230, 255}}};
        case 6:  // the cure-all in a cut bottle
            return {{S::RoundedSquare, 0.0f, -0.68f, 0.14f, 0.18f, Rgb{215, 232, 242}},
                    {S::RoundedSquare, 0.0f, -0.88f, 0.18f, 0.09f, kGold},
                    {S::Hexagon, 0.0f, 0.18f, 0.66f, 0.66f, Rgb{180, 120, 220}},
                    {S::Hexagon, 0.0f, 0.18f, 0.36f, 0.36f, Rgb{215, 175, 245}},
                    {S::Star, 0.0f, 0.18f, 0.18f, 0.18f, kWhite}};
        case 7:  // a tent with its door open
            return {{S::Triangle, 0.0f, 0.1f, 0.9f, 0.75f, Rgb{90, 160, 100}},
                    {S::Triangle, 0.0f, 0.45f, 0.3f, 0.4f, Rgb{50, 70, 50}},
                    {S::RoundedSquare, 0.0f, -0.72f, 0.04f, 0.14f, kBrown},
                    {S::RoundedSquare, 0.0f, 0.87f, 0.95f, 0.05f, kBrown}};
        case 8:  // a charm bag with its cord
            return {{S::Circle, -0.14f, -0.72f, 0.14f, 0.12f, kGold},
                    {S::Circle, 0.14f, -0.72f, 0.14f, 0.12f, kGold},
                    {S::RoundedSquare, 0.0f, 0.15f, 0.55f, 0.7f, Rgb{220, 70, 70}},
                    {S::RoundedSquare, 0.0f, -0.45f, 0.55f, 0.07f, kGold},
                    {S::Diamond, 0.0f, 0.15f, 0.25f, 0.32f, kWhite}};
        default:
            return {};
    }
}

// A ticket with notched ends and a tear line, the emblem of what it raises on its left.
Parts Ticket(Rgb ground, int emblem, Rgb mark) {
    // The two flagged circles are cut out of the ground. They are centred on its short edges at
    // 0.94, so just their inner halves bite into the paper. They have to follow the ground in the
    // list, since a cut works on what is already painted.
    Parts p = {{S::RoundedSquare, 0.0f, 0.0f, 0.94f, 0.54f, ground},
               {S::Circle, -0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
               {S::Circle, 0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
               {S::RoundedSquare, 0.46f, 0.0f, 0.035f, 0.4f, Darker(ground, 0.6f)},
               {S::Triangle, 0.72f, -0.05f, 0.12f, -0.14f, Darker(ground, 0.75f)}};
    // The emblem sits near the middle of the wide part between the left end and the tear line:
    // (-0.94 + 0.46) / 2 is -0.24. Emblems take their x from here, so moving this value moves
    // whichever one is drawn.
    const float x = -0.22f;
    switch (emblem) {
        case 0:  // rank: a star
            p.push_back({S::Star, x, 0.02f, 0.36f, 0.36f, mark});
            break;
        // The triangle points down and gives the heart its tip. The two circles, 0.14 to either
        // side of the middle, cover its flat top and form the lobes.
        case 1:  // friendship: a heart
            Add(p, {{S::Triangle, x, 0.08f, 0.3f, -0.26f, mark},
                    {S::Circle, x - 0.14f, -0.12f, 0.16f, 0.16f, mark},
                    {S::Circle, x + 0.14f, -0.12f, 0.16f, 0.16f, mark}});
            break;
        case 2:  // a monster's experience: a paw
            Add(p, {{S::Circle, x, 0.12f, 0.2f, 0.17f, mark},
                    {S::Circle, x - 0.22f, -0.12f, 0.08f, 0.1f, mark},
                    {S::Circle, x, -0.22f, 0.08f, 0.1f, mark},
                    {S::Circle, x + 0.22f, -0.12f, 0.08f, 0.1f, mark}});
            break;
        // Just the two leaves take the mark colour; the stem stays green on both the plain and the
        // gold ticket.
        case 3:  // the farm's harvest: a sprout
            Add(p, {{S::RoundedSquare, x, 0.15f, 0.04f, 0.22f, kGreen},
                    {S::Circle, x - 0.16f, -0.1f, 0.17f, 0.09f, mark},
                    {S::Circle, x + 0.16f, -0.16f, 0.17f, 0.09f, mark}});
            break;
        case 4:  // manure: a small sack
            Add(p, {{S::Triangle, x, -0.22f, 0.14f, 0.1f, mark},
                    {S::RoundedSquare, x, 0.08f, 0.24f, 0.24f, mark}});
            break;
        case 5:  // the raid boss: a horned head
            Add(p, {{S::Triangle, x - 0.2f, -0.2f, 0.09f, 0.2f, kWhite},
                    {S::Triangle, x + 0.2f, -0.2f, 0.09f, 0.2f, kWhite},
                    {S::Circle, x, 0.06f, 0.26f, 0.26f, mark},
                    {S::Circle, x - 0.1f, 0.02f, 0.05f, 0.05f, kDark},
                    {S::Circle, x + 0.1f, 0.02f, 0.05f, 0.05f, kDark}});
            break;
        // Emblem 6 ends up here. The inner diamond repeats the ticket's own ground colour, so the
        // shield looks as if it had a window in it.
        default:  // the arena: a shield
            Add(p, {{S::Hexagon, x, 0.0f, 0.32f, 0.38f, mark}, {S::Diamond, x, 0.0f, 0.12f, 0.18f, ground}});
            break;
    }
    return p;
}

// Each purpose has two neighbouring tickets: n / 2 is the purpose, and an odd n is its finer
// version. The plain ticket has the purpose's colour as its ground and a lighter emblem; the finer
// one is gold, with the emblem in the purpose's colour. Item 110006 gives n = 5, so purpose 2: an
// orange paw on gold, with the corner star.
Parts Tickets(int n) {
    static const Rgb c_purpose[] = {{120, 180, 240}, {240, 140, 170}, {240, 170, 90}, {140, 210, 110},
                                    {190, 150, 100}, {200, 100, 90},  {160, 140, 230}};
    const int purpose = n / 2;
    // The limit must match the rows of c_purpose, as the next line indexes that table. A further
    // purpose needs a new colour row, its own case in Ticket and a higher limit here, all
    // together; without the case it would show the arena's shield.
    if (purpose >= 7) return {};
    const Rgb colour = c_purpose[purpose];
    if (n % 2 == 0) return Ticket(colour, purpose, Lighter(colour, 0.65f));
    Parts p = Ticket(kGold, purpose, colour);
    Sparkle(p);
    return p;
}

// cy is the middle of the two outer leaves; the central one sits 0.06 higher and is a little
// longer. Callers list the leaves first so that the root covers their lower ends: the carrot's
// outer leaves end at -0.36, while its root already starts at -0.52.
Parts Leaves(float cy) {
    return {{S::Diamond, -0.18f, cy, 0.1f, 0.26f, kGreen},
            {S::Diamond, 0.0f, cy - 0.06f, 0.1f, 0.3f, kLeaf},
            {S::Diamond, 0.18f, cy, 0.1f, 0.26f, kGreen}};
}

// Both grades of a vegetable share one drawing, and Drawing adds the star for the finer one. That
// is why an unknown n has to return a list that is truly empty, with no leaves left in it.
Parts Vegetable(int n) {
    switch (n) {
        case 0: {  // carrot
            Parts p = Leaves(-0.62f);
            Add(p, {{S::Triangle, 0.0f, 0.2f, 0.36f, -0.72f, Rgb{245, 140, 50}},
                    {S::RoundedSquare, -0.06f, -0.1f, 0.14f, 0.025f, Rgb{200, 100, 30}},
                    {S::RoundedSquare, 0.04f, 0.2f, 0.1f, 0.025f, Rgb{200, 100, 30}}});
            return p;
        }
        // The white circle is painted over the coloured one and sits lower, with both ending at
        // 0.70. The colour therefore stays visible mainly as a crown, from -0.46 down to about
        // -0.14 in the middle.
        case 1: {  // turnip
            Parts p = Leaves(-0.65f);
            Add(p, {{S::Triangle, 0.0f, 0.78f, 0.06f, -0.14f, kWhite},
                    {S::Circle, 0.0f, 0.12f, 0.62f, 0.58f, Rgb{200, 110, 190}},
                    {S::Circle, 0.0f, 0.28f, 0.56f, 0.42f, kWhite}});
            return p;
        }
        case 2:  // lettuce
            return {{S::Circle, 0.0f, 0.05f, 0.82f, 0.72f, Rgb{150, 215, 110}},
                    {S::Circle, -0.25f, 0.0f, 0.4f, 0.45f, Rgb{175, 230, 130}},
                    {S::Circle, 0.25f, 0.0f, 0.4f, 0.45f, Rgb{175, 230, 130}},
                    {S::Circle, 0.0f, 0.1f, 0.32f, 0.38f, Rgb{205, 240, 160}}};
        case 3:  // potato
            return {{S::Circle, 0.0f, 0.08f, 0.8f, 0.58f, Rgb{205, 165, 105}},
                    {S::Circle, -0.35f, -0.05f, 0.05f, 0.05f, Rgb{130, 95, 55}},
                    {S::Circle, 0.1f, 0.25f, 0.05f, 0.05f, Rgb{130, 95, 55}},
                    {S::Circle, 0.4f, -0.12f, 0.05f, 0.05f, Rgb{130, 95, 55}}};
        // The rib comes before the pale heart, which hides its middle part: the rib runs from
        // -0.30 to 0.60, the heart from -0.15 to 0.45.
        case 4:  // cabbage
            return {{S::Circle, 0.0f, 0.08f, 0.82f, 0.76f, Rgb{110, 185, 95}},
                    {S::Circle, 0.0f, 0.12f, 0.58f, 0.56f, Rgb{160, 215, 125}},
                    {S::RoundedSquare, 0.0f, 0.15f, 0.03f, 0.45f, Rgb{215, 240, 190}},
                    {S::Circle, 0.0f, 0.15f, 0.3f, 0.3f, Rgb{195, 232, 160}}};
        // Both side lobes come before the lighter middle one, which covers their inner edges, so
        // the three ellipses read as the ribs of one pumpkin.
        case 5:  // pumpkin
            return {{S::RoundedSquare, 0.0f, -0.62f, 0.08f, 0.2f, kGreen},
                    {S::Circle, -0.4f, 0.12f, 0.42f, 0.56f, Rgb{230, 135, 40}},
                    {S::Circle, 0.4f, 0.12f, 0.42f, 0.56f, Rgb{230, 135, 40}},
                    {S::Circle, 0.0f, 0.12f, 0.42f, 0.6f, Rgb{248, 160, 55}}};
        // The body ends at 0.60 and the tip's triangle already starts at 0.50. The overlap in the
        // same white hides the joint between them.
        case 6: {  // white radish
            Parts p = Leaves(-0.68f);
            Add(p, {{S::RoundedSquare, 0.0f, 0.05f, 0.26f, 0.55f, kWhite},
                    {S::Triangle, 0.0f, 0.72f, 0.24f, -0.22f, kWhite},
                    {S::RoundedSquare, 0.0f, -0.38f, 0.25f, 0.12f, Rgb{200, 230, 170}}});
            return p;
        }
        // The circle has the same red as the triangle and lies over its flat top, which rounds the
        // pepper's shoulders. The green cap then covers the top of that circle.
        case 7:  // chili pepper
            return {{S::Triangle, 0.1f, 0.35f, 0.3f, -0.55f, Rgb{225, 50, 40}},
                    {S::Circle, 0.1f, -0.25f, 0.32f, 0.3f, Rgb{225, 50, 40}},
                    {S::RoundedSquare, 0.1f, -0.56f, 0.26f, 0.08f, kGreen},
                    {S::RoundedSquare, 0.22f, -0.72f, 0.05f, 0.14f, kGreen},
                    {S::Circle, 0.0f, -0.2f, 0.07f, 0.14f, Rgb{255, 150, 130}}};
        default:
            return {};
    }
}

// Goes first in the list, so that the fruit is painted over its foot. The stalk ends at -0.54 and
// the apple starts at -0.56, so they just meet; a smaller fruit would leave the stalk floating.
Parts Stem() {
    return {{S::RoundedSquare, 0.02f, -0.72f, 0.06f, 0.18f, kBrown},
            {S::Circle, 0.28f, -0.72f, 0.22f, 0.1f, kLeaf}};
}

Parts Fruit(int n) {
    Parts p;
    switch (n) {
        case 0:  // apple
            p = Stem();
            Add(p, {{S::Circle, 0.0f, 0.12f, 0.74f, 0.68f, Rgb{220, 55, 55}},
                    {S::Circle, -0.32f, -0.1f, 0.13f, 0.16f, Rgb{250, 190, 190}}});
            return p;
        case 1: {  // a bunch of grapes
            p = {{S::RoundedSquare, 0.0f, -0.78f, 0.05f, 0.16f, kBrown},
                 {S::Circle, 0.3f, -0.7f, 0.2f, 0.1f, kLeaf}};
            const Rgb grape{140, 80, 180};
            const float rows[][2] = {{-0.4f, -0.42f}, {0.0f, -0.42f}, {0.4f, -0.42f},
                                     {-0.2f, -0.05f}, {0.2f, -0.05f}, {0.0f, 0.32f},
                                     {-0.4f, 0.25f},  {0.4f, 0.25f},  {0.0f, 0.65f}};
            // Each table row is the centre of one berry, and the single berry at 0.65 closes the
            // bunch. The shine belongs to the berry at 0, 0.32 and is added after the loop, so
            // that no berry covers it.
            for (const auto& r : rows) p.push_back({S::Circle, r[0], r[1], 0.22f, 0.22f, grape});
            p.push_back({S::Circle, -0.06f, 0.26f, 0.06f, 0.06f, Rgb{210, 180, 240}});
            return p;
        }
        case 2:  // peach
            return {{S::Circle, 0.28f, -0.62f, 0.26f, 0.12f, kLeaf},
                    {S::Circle, 0.0f, 0.12f, 0.72f, 0.7f, Rgb{250, 175, 160}},
                    {S::Circle, 0.25f, 0.25f, 0.35f, 0.35f, Rgb{245, 130, 130}},
                    {S::RoundedSquare, -0.1f, 0.0f, 0.025f, 0.5f, Rgb{220, 120, 110}}};
        case 3:  // mandarin
            return {{S::Circle, 0.0f, 0.12f, 0.8f, 0.62f, Rgb{250, 160, 40}},
                    {S::Star, 0.0f, -0.4f, 0.16f, 0.16f, kGreen},
                    {S::Circle, -0.35f, 0.1f, 0.04f, 0.04f, Rgb{220, 130, 30}},
                    {S::Circle, 0.3f, 0.3f, 0.04f, 0.04f, Rgb{220, 130, 30}},
                    {S::Circle, 0.1f, 0.0f, 0.04f, 0.04f, Rgb{220, 130, 30}}};
        // Two overlapping ellipses of one colour make the outline. The neck reaches down to 0.10
        // and the belly starts at -0.26, so they must keep the same colour for the joint to stay
        // hidden.
        case 4:  // pear
            return {{S::RoundedSquare, 0.0f, -0.82f, 0.05f, 0.14f, kBrown},
                    {S::Circle, 0.0f, -0.3f, 0.36f, 0.4f, Rgb{215, 215, 110}},
                    {S::Circle, 0.0f, 0.3f, 0.62f, 0.56f, Rgb{215, 215, 110}},
                    {S::Circle, -0.25f, 0.2f, 0.1f, 0.14f, Rgb{245, 245, 190}}};
        // The lower berry is listed after the other two and is slightly lighter, so it appears to
        // lie in front of them.
        case 5:  // three berries on a leaf
            return {{S::Diamond, 0.0f, -0.45f, 0.75f, 0.2f, kGreen},
                    {S::Circle, -0.36f, 0.05f, 0.34f, 0.34f, Rgb{80, 70, 150}},
                    {S::Circle, 0.36f, 0.05f, 0.34f, 0.34f, Rgb{80, 70, 150}},
                    {S::Circle, 0.0f, 0.45f, 0.36f, 0.36f, Rgb{100, 80, 170}},
                    {S::Circle, -0.45f, -0.05f, 0.07f, 0.07f, Rgb{190, 180, 240}}};
        // The bars of the net must stop short of the rind. At 0.3 from the middle the melon is
        // about 0.70 high to either side, and the upright bars take 0.6 of that; longer ones would
        // stick out.
        case 6:  // melon with its net
            return {{S::RoundedSquare, 0.0f, -0.8f, 0.05f, 0.14f, kGreen},
                    {S::Circle, 0.0f, 0.1f, 0.8f, 0.76f, Rgb{150, 205, 110}},
                    {S::RoundedSquare, -0.3f, 0.1f, 0.025f, 0.6f, Rgb{220, 240, 190}},
                    {S::RoundedSquare, 0.3f, 0.1f, 0.025f, 0.6f, Rgb{220, 240, 190}},
                    {S::RoundedSquare, 0.0f, -0.15f, 0.65f, 0.025f, Rgb{220, 240, 190}},
                    {S::RoundedSquare, 0.0f, 0.35f, 0.65f, 0.025f, Rgb{220, 240, 190}}};
        case 7:  // mango with its blush
            return {{S::Circle, 0.05f, 0.05f, 0.62f, 0.8f, Rgb{250, 195, 60}},
                    {S::Circle, 0.25f, -0.25f, 0.3f, 0.35f, Rgb{240, 110, 70}},
                    {S::Circle, -0.55f, -0.6f, 0.2f, 0.1f, kLeaf}};
        default:
            return {};
    }
}

// The stalk's centre is worked out from its half-height so that its foot rests at 0.75 whatever
// its length: with stalkRy 0.35 the centre is 0.40 and the stalk runs from 0.05 to 0.75. The cap
// is painted over the stalk's top. The darker band lies across the cap's lower half, and it scales
// with the cap, so one function serves wide and narrow mushrooms.
Parts Mushroom(Rgb cap, float capRx, float capRy, float stalkRx, float stalkRy) {
    return {{S::RoundedSquare, 0.0f, 0.75f - stalkRy, stalkRx, stalkRy, Rgb{240, 230, 205}},
            {S::Circle, 0.0f, -0.15f, capRx, capRy, cap},
            {S::RoundedSquare, 0.0f, -0.15f + capRy * 0.55f, capRx * 0.8f, 0.06f, Darker(cap, 0.8f)}};
}

Parts Mushrooms(int n) {
    switch (n) {
        case 0:  // shiitake: a wide brown cap with pale flecks
        {
            Parts p = Mushroom({150, 100, 60}, 0.82f, 0.45f, 0.16f, 0.35f);
            Add(p, {{S::Circle, -0.3f, -0.3f, 0.08f, 0.05f, Rgb{230, 210, 180}},
                    {S::Circle, 0.25f, -0.35f, 0.08f, 0.05f, Rgb{230, 210, 180}}});
            return p;
        }
        case 1:  // maitake: fans of grey brown in layers
            return {{S::Circle, -0.35f, 0.3f, 0.45f, 0.3f, Rgb{120, 100, 85}},
                    {S::Circle, 0.35f, 0.25f, 0.45f, 0.3f, Rgb{130, 110, 90}},
                    {S::Circle, 0.0f, -0.05f, 0.5f, 0.32f, Rgb{145, 120, 95}},
                    {S::Circle, 0.0f, -0.4f, 0.38f, 0.25f, Rgb{165, 140, 110}},
                    {S::RoundedSquare, 0.0f, 0.7f, 0.2f, 0.1f, Rgb{240, 230, 205}}};
        case 2: {  // enoki: thin white stalks with tiny caps
            Parts p;
            // Five stalks stand 0.2 apart, from -0.4 to 0.4, and every second one is 0.12 lower,
            // so the tops alternate between -0.55 and -0.43. Each stalk starts 0.02 above its
            // cap's centre, and the cap, pushed after it, hides that end. The brown base is added
            // after the loop to tie the stalks together.
            for (int i = 0; i < 5; ++i) {
                const float x = -0.4f + 0.2f * static_cast<float>(i);
                const float top = -0.55f + 0.12f * static_cast<float>(i % 2);
                p.push_back({S::RoundedSquare, x, top + 0.6f, 0.04f, 0.62f, Rgb{245, 240, 220}});
                p.push_back({S::Circle, x, top, 0.11f, 0.08f, Rgb{250, 245, 225}});
            }
            p.push_back({S::RoundedSquare, 0.0f, 0.62f, 0.5f, 0.14f, Rgb{200, 170, 130}});
            return p;
        }
        case 3: {  // shimeji: a cluster of small grey caps
            Parts p;
            const float at[][3] = {{-0.45f, 0.0f, 0.26f}, {0.45f, 0.05f, 0.26f}, {0.0f, -0.3f, 0.3f}};
            // Two passes over the same table put all the stalks behind all the caps; a single loop
            // would paint a later stalk over an earlier cap. The factor 0.6 draws the stalks
            // together, so caps at 0.45 to either side stand on stalks at 0.27.
            for (const auto& a : at)
                p.push_back({S::RoundedSquare, a[0] * 0.6f, 0.4f, 0.08f, 0.4f + a[1], Rgb{240, 232, 210}});
            for (const auto& a : at)
                p.push_back({S::Circle, a[0], a[1] - 0.1f, a[2], a[2] * 0.75f, Rgb{150, 135, 120}});
            return p;
        }
        case 4:  // matsutake: a thick stalk under a small cap
            return Mushroom({175, 120, 70}, 0.42f, 0.3f, 0.22f, 0.58f);
        case 5: {  // glowing moss cap
            Parts p = Mushroom({195, 240, 110}, 0.7f, 0.5f, 0.15f, 0.35f);
            Add(p, {{S::Star, -0.25f, -0.3f, 0.16f, 0.16f, Rgb{255, 255, 210}},
                    {S::Star, 0.3f, -0.2f, 0.1f, 0.1f, Rgb{255, 255, 210}}});
            return p;
        }
        case 6:  // wood ear: dark folded lobes
            return {{S::Circle, -0.25f, 0.1f, 0.5f, 0.6f, Rgb{110, 70, 60}},
                    {S::Circle, 0.3f, 0.0f, 0.45f, 0.55f, Rgb{130, 85, 70}},
                    {S::Circle, 0.3f, 0.0f, 0.18f, 0.25f, Rgb{80, 50, 45}},
                    {S::Circle, -0.25f, 0.15f, 0.2f, 0.28f, Rgb{80, 50, 45}}};
        case 7: {  // truffle: a dark knobbly ball
            Parts p;
            const float at[][2] = {
                {-0.55f, -0.2f}, {0.55f, -0.1f}, {-0.3f, 0.55f}, {0.35f, 0.5f}, {0.0f, -0.6f}};
            // The knobs come before the large body, which covers their inner parts, so that only
            // bumps show around the edge. The two pale flecks go on last.
            for (const auto& a : at) p.push_back({S::Circle, a[0], a[1], 0.25f, 0.25f, Rgb{85, 65, 55}});
            Add(p, {{S::Circle, 0.0f, 0.0f, 0.66f, 0.62f, Rgb{95, 72, 60}},
                    {S::Circle, -0.2f, -0.2f, 0.1f, 0.08f, Rgb{150, 125, 110}},
                    {S::Circle, 0.2f, 0.15f, 0.08f, 0.07f, Rgb{150, 125, 110}}});
            return p;
        }
        default:
            return {};
    }
}

// A seed teaching a battle skill: a drop in the skill's element, the stronger half marked with a star.
Parts Seed(int n, float scale = 1.0f, float dx = 0.0f, float dy = 0.0f) {
    // n runs from 0 to 19, which the callers check before they call. The last digit is the element
    // and the tens choose the mark: 3 is earth with a diamond, 13 is earth with a star. scale
    // multiplies the sizes and the offsets inside the seed, while dx and dy move the whole seed
    // and are not scaled themselves.
    const Rgb colour = kElements[n % 10];
    return {{S::Triangle, dx, dy - 0.35f * scale, 0.34f * scale, 0.5f * scale, colour},
            {S::Circle, dx, dy + 0.2f * scale, 0.46f * scale, 0.46f * scale, colour},
            Mark(n / 10 == 0 ? 0 : 2, dx, dy + 0.15f * scale, 0.2f * scale, Lighter(colour, 0.6f))};
}

Rgb TraitColour(int n) {
    // 7 and 20 have no common factor, so for n from 0 to 19 the products all differ modulo 20: 0,
    // 7, 14, 1, 8 and so on. Neighbouring traits thus lie far apart in the sequence. A step such
    // as 5 would repeat after four traits.
    return Hue(n * 7, 20);
}

// A fruit teaching a trait: a round fruit in the trait's colour under a leafy crown.
Parts TraitFruit(int n, float scale = 1.0f, float dx = 0.0f, float dy = 0.0f) {
    // The mark repeats every fourth trait, so it cannot tell traits apart without the colour:
    // traits 0 and 4 both carry a diamond, but their colour steps modulo 20 are 0 and 8. As in
    // Seed, scale shrinks the fruit around dx, dy.
    const Rgb colour = TraitColour(n);
    return {{S::Star, dx, dy - 0.5f * scale, 0.3f * scale, 0.22f * scale, kGreen},
            {S::Circle, dx, dy + 0.12f * scale, 0.6f * scale, 0.58f * scale, colour},
            Mark(n % 4, dx + 0.05f * scale, dy + 0.15f * scale, 0.2f * scale, Lighter(colour, 0.65f)),
            {S::Circle, dx - 0.3f * scale, dy - 0.05f * scale, 0.08f * scale, 0.1f * scale, kWhite}};
}

Parts Nut(int n) {
    static const Rgb c_status[] = {{225, 80, 80},  {80, 130, 230},  {240, 140, 50}, {130, 150, 175},
                                   {90, 200, 180}, {160, 100, 210}, {200, 170, 60}};
    // Has to come before the range check below, which turns away everything above 13.
    if (n == 14) {  // the wild nut: red, with spikes
        return {{S::Triangle, -0.55f, 0.0f, 0.15f, 0.3f, Rgb{240, 200, 80}},
                {S::Triangle, 0.55f, 0.0f, 0.15f, 0.3f, Rgb{240, 200, 80}},
                {S::Circle, 0.0f, 0.22f, 0.5f, 0.55f, Rgb{210, 40, 40}},
                {S::Circle, 0.0f, -0.25f, 0.6f, 0.28f, Rgb{90, 50, 40}},
                {S::Triangle, 0.0f, -0.62f, 0.1f, 0.15f, Rgb{240, 200, 80}},
                {S::Triangle, 0.0f, 0.28f, 0.18f, 0.2f, Rgb{255, 220, 90}}};
    }
    if (n < 0 || n > 13) return {};
    // The fourteen other nuts come in pairs, one per status: n / 2 picks the colour and an odd n
    // is the big nut. Item 250006 gives n = 5, a big nut in the third colour, orange.
    const bool big = n % 2 == 1;
    const float k = big ? 1.15f : 0.95f;
    const Rgb colour = c_status[n / 2];
    // k stretches the body, its cap and most of the vertical offsets, so the parts stay joined at
    // both sizes; the stalk's thickness and the shine keep their size. The brown cap follows the
    // body in order to overlap its top.
    Parts p = {{S::RoundedSquare, 0.0f, -0.55f * k, 0.05f, 0.14f, kBrown},
               {S::Circle, 0.0f, 0.2f * k, 0.5f * k, 0.55f * k, colour},
               {S::Triangle, 0.0f, 0.72f * k, 0.12f, 0.1f, colour},
               {S::Circle, 0.0f, -0.25f * k, 0.6f * k, 0.28f * k, Rgb{140, 95, 55}},
               {S::Circle, -0.2f, 0.1f, 0.08f, 0.12f, Lighter(colour, 0.6f)}};
    if (big) Sparkle(p);
    return p;
}

// A herb sprig: leaves of a green leaning towards the mood's colour, and its flower on top.
Parts Herb(int n) {
    // Multiplying by 3 spreads the eight herbs over the colours: modulo 8 the products are 0, 3,
    // 6, 1, 4, 7, 2, 5, with no repeat.
    const Rgb mood = Hue(n * 3, 8);
    // Two parts of the leaf green to one part of the mood's colour. The sum is at most three times
    // 255, so the result fits a byte again: a red of 120 in the leaf and 255 in the mood gives
    // (240 + 255) / 3 = 165.
    const Rgb leaf{static_cast<std::uint8_t>((kLeaf.r * 2 + mood.r) / 3),
                   static_cast<std::uint8_t>((kLeaf.g * 2 + mood.g) / 3),
                   static_cast<std::uint8_t>((kLeaf.b * 2 + mood.b) / 3)};
    // Leaf shape and flower together are different for each of the eight herbs. The leaf
    // alternates with n and the flower changes every two, so 4 and 5 share a star flower but have
    // round and pointed leaves.
    const S leafShape = n % 2 == 0 ? S::Circle : S::Diamond;
    return {{S::RoundedSquare, 0.0f, 0.2f, 0.04f, 0.7f, kGreen},
            {leafShape, -0.32f, 0.35f, 0.3f, 0.14f, leaf},
            {leafShape, 0.32f, 0.1f, 0.3f, 0.14f, leaf},
            {leafShape, -0.3f, -0.15f, 0.26f, 0.12f, leaf},
            {leafShape, 0.3f, -0.38f, 0.24f, 0.11f, leaf},
            Mark(n / 2, 0.0f, -0.62f, 0.22f, Lighter(mood, 0.2f))};
}

Parts StarFruit(int n) {
    static const Rgb c_colours[] = {{110, 160, 250}, {240, 90, 90}, {250, 210, 60}};
    // Checked before c_colours[n] is read. The table has three rows, and the last of them is the
    // golden fruit that also gets the corner star.
    if (n < 0 || n > 2) return {};
    Parts p = {{S::Circle, 0.35f, -0.8f, 0.22f, 0.1f, kLeaf},
               {S::Star, 0.0f, 0.08f, 0.9f, 0.9f, c_colours[n]},
               {S::Star, 0.0f, 0.08f, 0.35f, 0.35f, Lighter(c_colours[n], 0.6f)}};
    if (n == 2) Sparkle(p);
    return p;
}

// A tied sack of manure with what it is made of on its front.
Parts Sack(Rgb colour) {
    // The gathered top ends at -0.46 and the body starts at -0.40. The dark tie, from -0.53 to
    // -0.39, is painted last and covers the gap between them.
    return {{S::Triangle, 0.0f, -0.66f, 0.32f, 0.2f, colour},
            {S::RoundedSquare, 0.0f, 0.22f, 0.66f, 0.62f, colour},
            {S::RoundedSquare, 0.0f, -0.46f, 0.22f, 0.07f, Darker(colour, 0.6f)}};
}

// Group 0 is the plain manure in three grades, group 1 carries a seed and group 2 a trait fruit.
// Each group has its own range check, because Seed and TraitFruit do none of their own.
Parts Manure(int group, int n) {
    if (group == 0) {
        if (n < 0 || n > 2) return {};
        Parts p = Sack({190, 150, 100});
        // Grade n shows n + 1 stars, centred on the sack: one star at 0, two at -0.19 and 0.19,
        // three at -0.38, 0 and 0.38. The halving is done in float, since an integer 1 / 2 would
        // push the pair off centre.
        for (int i = 0; i <= n; ++i)
            p.push_back({S::Star, (static_cast<float>(i) - static_cast<float>(n) / 2.0f) * 0.38f, 0.25f, 0.2f,
                         0.2f, kGold});
        return p;
    }
    if (n < 0 || n > 19) return {};
    Parts p = Sack(group == 1 ? Rgb{225, 205, 160} : Rgb{195, 220, 155});
    // The emblem is the item's own drawing at 0.55 of its size, moved down onto the sack's front.
    // The seed's tip then reaches up to about -0.27, clear of the tie, which ends at -0.39.
    Add(p, group == 1 ? Seed(n, 0.55f, 0.0f, 0.2f) : TraitFruit(n, 0.55f, 0.0f, 0.25f));
    return p;
}

// The element stones by grade: a shard, a stone, a crystal, an orb on its stand, a jewel in gold.
Parts Element(int element, int grade) {
    // element is used as an index without a check, so it must be 0 to 9; Drawing ensures this by
    // limiting its position to 0 to 49. The order is that of kElements, which the seeds share, so
    // reordering that table changes both families.
    const Rgb c = kElements[element];
    const Rgb shine = Lighter(c, 0.6f);
    switch (grade) {
        case 0:
            return {{S::Diamond, -0.2f, 0.15f, 0.35f, 0.6f, c},
                    {S::Diamond, 0.35f, 0.3f, 0.22f, 0.38f, Darker(c, 0.85f)},
                    {S::Diamond, -0.25f, 0.0f, 0.1f, 0.2f, shine}};
        case 1:
            return {{S::Hexagon, 0.0f, 0.1f, 0.72f, 0.6f, c},
                    {S::Hexagon, -0.12f, -0.02f, 0.34f, 0.28f, shine},
                    {S::Circle, 0.3f, 0.3f, 0.08f, 0.08f, Darker(c, 0.75f)}};
        // The two darker side crystals come first, and the tall middle one covers their inner
        // edges.
        case 2:
            return {{S::Diamond, -0.42f, 0.25f, 0.22f, 0.5f, Darker(c, 0.9f)},
                    {S::Diamond, 0.42f, 0.25f, 0.22f, 0.5f, Darker(c, 0.9f)},
                    {S::Diamond, 0.0f, 0.0f, 0.3f, 0.85f, c},
                    {S::Diamond, -0.05f, -0.2f, 0.1f, 0.35f, shine}};
        // The stand is listed before the orb, which sinks into it: the stand's top is at 0.54 and
        // the orb's lower edge at 0.61.
        case 3:
            return {{S::Triangle, 0.0f, 0.72f, 0.5f, 0.18f, kGold},
                    {S::Circle, 0.0f, -0.05f, 0.66f, 0.66f, c},
                    {S::Circle, -0.22f, -0.28f, 0.18f, 0.16f, shine},
                    {S::Star, 0.25f, 0.2f, 0.12f, 0.12f, kWhite}};
        // Grade 4, the highest that Drawing passes. Two nested hexagons form the gold setting with
        // a darker inside, and the stone in the element's colour lies on top.
        default:
            return {{S::Hexagon, 0.0f, 0.05f, 0.82f, 0.82f, kGold},
                    {S::Hexagon, 0.0f, 0.05f, 0.62f, 0.62f, Rgb{200, 150, 40}},
                    {S::Diamond, 0.0f, 0.05f, 0.45f, 0.55f, c},
                    {S::Diamond, -0.08f, -0.1f, 0.15f, 0.2f, shine},
                    {S::Star, 0.7f, -0.7f, 0.22f, 0.22f, Rgb{255, 250, 210}},
                    {S::Star, -0.72f, 0.7f, 0.16f, 0.16f, Rgb{255, 250, 210}}};
    }
}

// Takes the drawing by value, so the badge goes onto a copy of its own and the caller can pass a
// braced list. The badge covers the lower right corner, from 0.24 to 0.92 both ways, on top of
// what was there.
Parts Plus(Parts p) {
    Add(p, {{S::Circle, 0.58f, 0.58f, 0.34f, 0.34f, Rgb{90, 190, 90}},
            {S::RoundedSquare, 0.58f, 0.58f, 0.2f, 0.06f, kWhite},
            {S::RoundedSquare, 0.58f, 0.58f, 0.06f, 0.2f, kWhite}});
    return p;
}

// These items are matched by their whole id, because they do not follow the scheme of block and
// position. The cases that call Plus place their shapes mostly to the left, which leaves the lower
// right corner for its badge.
Parts Special(int id) {
    switch (id) {
        case 500001:  // the event medal on its ribbon
            return {{S::Triangle, -0.22f, -0.55f, 0.22f, -0.4f, Rgb{220, 60, 70}},
                    {S::Triangle, 0.22f, -0.55f, 0.22f, -0.4f, Rgb{60, 100, 210}},
                    {S::Circle, 0.0f, 0.25f, 0.62f, 0.62f, kGold},
                    {S::Star, 0.0f, 0.27f, 0.38f, 0.38f, Rgb{255, 235, 140}}};
        case 500002:  // the exchange ticket: two arrows passing
            return {{S::RoundedSquare, 0.0f, 0.0f, 0.94f, 0.54f, Rgb{250, 160, 90}},
                    {S::Circle, -0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
                    {S::Circle, 0.94f, 0.0f, 0.17f, 0.17f, Rgb{}, true},
                    {S::RoundedSquare, -0.05f, -0.15f, 0.35f, 0.06f, kWhite},
                    {S::Triangle, 0.35f, -0.15f, 0.12f, 0.14f, kWhite},
                    {S::RoundedSquare, 0.05f, 0.18f, 0.35f, 0.06f, kWhite},
                    {S::Triangle, -0.35f, 0.18f, 0.12f, -0.14f, kWhite}};
        case 500003:  // the arena coin: silver with a shield
            return {{S::Circle, 0.0f, 0.0f, 0.88f, 0.88f, Rgb{190, 200, 215}},
                    {S::Circle, 0.0f, 0.0f, 0.66f, 0.66f, Rgb{215, 225, 235}},
                    {S::Hexagon, 0.0f, 0.0f, 0.34f, 0.4f, Rgb{160, 140, 230}},
                    {S::Diamond, 0.0f, 0.0f, 0.12f, 0.2f, kWhite}};
        case 9900000:  // a bigger monster box
            return Plus({{S::RoundedSquare, -0.1f, 0.1f, 0.7f, 0.55f, Rgb{190, 140, 90}},
                         {S::RoundedSquare, -0.1f, -0.38f, 0.78f, 0.14f, Rgb{160, 110, 70}},
                         {S::Circle, -0.1f, 0.05f, 0.18f, 0.14f, Rgb{240, 200, 120}}});
        case 9900001:  // room for more friends
            return Plus({{S::RoundedSquare, -0.45f, 0.45f, 0.3f, 0.3f, Rgb{120, 180, 240}},
                         {S::Circle, -0.45f, -0.15f, 0.24f, 0.24f, Rgb{250, 215, 180}},
                         {S::RoundedSquare, 0.1f, 0.4f, 0.32f, 0.34f, Rgb{240, 140, 170}},
                         {S::Circle, 0.1f, -0.25f, 0.26f, 0.26f, Rgb{250, 215, 180}}});
        case 9900002:  // a higher party cost: rising bars
            return Plus({{S::RoundedSquare, -0.62f, 0.45f, 0.14f, 0.25f, Rgb{240, 180, 80}},
                         {S::RoundedSquare, -0.25f, 0.25f, 0.14f, 0.45f, Rgb{240, 150, 70}},
                         {S::RoundedSquare, 0.12f, 0.05f, 0.14f, 0.65f, Rgb{230, 110, 60}}});
        default:
            return {};
    }
}

Parts Drawing(int id) {
    // Items are numbered from 1 within a block and the drawings from 0, hence the - 1. Item 201003
    // gives block 201 and n = 2, the lettuce with the star of the finer grade. An id ending in 000
    // gives n = -1, so a function that uses n as an index needs a lower bound as well as an upper
    // one.
    const int block = id / 1000, n = id % 1000 - 1;
    switch (block) {
        case 100:
            return Usable(n);
        case 110:
            return Tickets(n);
        case 200:
        case 201: {
            Parts p = Vegetable(n);
            // The star is added only to a real drawing. On an empty list it would make an unknown
            // item look known, and DrawItemIcon would return a lone star in place of nullopt.
            if (block == 201 && !p.empty()) Sparkle(p);
            return p;
        }
        case 210:
        case 211: {
            Parts p = Fruit(n);
            if (block == 211 && !p.empty()) Sparkle(p);
            return p;
        }
        case 220:
        case 221: {
            Parts p = Mushrooms(n);
            if (block == 221 && !p.empty()) Sparkle(p);
            return p;
        }
        case 230:
            // Seed itself does not check its number, so the range is tested here; 20 is the ten
            // elements times two strengths.
            return n >= 0 && n < 20 ? Seed(n) : Parts{};
        case 240:
            return n >= 0 && n < 20 ? TraitFruit(n) : Parts{};
        case 250:
            return Nut(n);
        case 260:
            return n >= 0 && n < 8 ? Herb(n) : Parts{};
        case 270:
            return StarFruit(n);
        case 300:
        case 310:
        case 320:
            // Turns blocks 300, 310 and 320 into the groups 0, 1 and 2.
            return Manure(block / 10 - 30, n);
        case 400:
            // Five grades follow each other for every element. Item 400008 gives n = 7, so element
            // 1 and grade 2: the water crystal.
            return n >= 0 && n < 50 ? Element(n / 5, n % 5) : Parts{};
        case 599:  // the forgetting nut: grey, with a swirl
            // 998 belongs to item 599999, the one id of this block with a picture.
            if (n != 998) return {};
            return {{S::Circle, 0.0f, 0.2f, 0.5f, 0.55f, Rgb{170, 170, 180}},
                    {S::Circle, 0.0f, -0.25f, 0.6f, 0.28f, Rgb{100, 100, 110}},
                    {S::Circle, 0.0f, 0.25f, 0.26f, 0.26f, Rgb{230, 230, 240}},
                    {S::Circle, 0.06f, 0.22f, 0.12f, 0.12f, Rgb{140, 140, 150}}};
        default:
            // Gets the full id, not n, as Special compares whole numbers. It is also the last stop
            // for unknown ids, which leave it with an empty list.
            return Special(id);
    }
}

}  // namespace

std::optional<engine::Texture> DrawItemIcon(int size, int itemID) {
    const Parts parts = Drawing(itemID);
    // Tested before painting, so that a caller can tell an item without a drawing from one with a
    // picture and put something else in its place.
    if (parts.empty()) return std::nullopt;
    return Paint(size, parts);
}

}  // namespace placeholder
