/*
 * Checks rectangle edges, containment and overlap, then float and byte colours, by comparing
 * results with values worked out by hand. The rectangle cases build on one rule, that the low
 * edges belong to a rectangle and the high edges do not. The colour cases go from float arithmetic
 * to conversion into bytes and back, where clamping and truncation decide the result.
 */
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Rect, EdgesAndContainsIsHalfOpen) {
    // The last two arguments are a size, not a corner: 10 + 30 gives the right edge 40 and 20 + 40
    // the top edge 60.
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.XMin(), 10.0f);
    EXPECT_EQ(r.XMax(), 40.0f);
    EXPECT_EQ(r.YMin(), 20.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(Rect(Vector2(10, 20), Vector2(30, 40)), r);

    struct Case {
        Vector2 p;
        bool in;
    };
    const Case cases[] = {
        {{10, 20}, true},      {{25, 40}, true},       {{39.999f, 59.999f}, true},
        {{40, 30}, false},     {{30, 60}, false},      {{40, 60}, false},
        {{9.999f, 30}, false}, {{30, 19.999f}, false}, {{10, 59.999f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.in) << c.p.x << ", " << c.p.y;
    // A point on a shared edge belongs to exactly one of two neighbours.
    Rect right(40, 20, 30, 40);
    EXPECT_NE(r.Contains({40, 30}), right.Contains({40, 30}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(9.5f, 9.5f, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));      // inside
    EXPECT_TRUE(r.Overlaps(Rect(-5, -5, 20, 20)));  // around
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));    // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(10, 10, 5, 5)));   // touching corner
    EXPECT_FALSE(r.Overlaps(Rect(-5, 0, 5, 5)));    // touching from below
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(0, 11, 10, 10)));
}

TEST(Color, LerpAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Lerp clamps the step 2 to 1 and ends on white; LerpUnclamped below really doubles, 0 + 0.5 *
    // 2 = 1.
    EXPECT_EQ(Color::Lerp(Color::clear, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::white);
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.5f, 0.25f, 0.25f, 0));
    EXPECT_EQ(2.0f * Color(0.25f, 0.25f, 0.25f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
}

TEST(Color32, ConversionClampsAndTruncates) {
    // Channels are clamped to 0..1, scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so
    // 127.
    EXPECT_EQ(Color32(Color(1, 0.5f, -0.2f, 2)), Color32(255, 127, 0, 255));
    EXPECT_EQ(Color32(Color(0.999f, 0.004f, 0, 1)), Color32(254, 1, 0, 255));
    // A cast of NaN to an integer is undefined in C++, so the conversion has to settle it before
    // casting.
    EXPECT_EQ(Color32(Color(std::nanf(""), 1, 1, 1)).r, 0);
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    Color c = Color32(231, 216, 190, 255);
    EXPECT_FLOAT_EQ(c.r, 231 / 255.0f);
    // Every byte survives a round trip through float.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        // Because the conversion truncates, v / 255 * 255 landing a hair under v would lose one.
        EXPECT_EQ(Color32(Color(Color32(b, b, b, b))).r, b) << v;
    }
}

}  // namespace
