/*
 * Pins down the scalar helpers by exact values, mostly at the edges: clamping, empty ranges,
 * negative input, wrap-around and ties in rounding. The functions keep no state, so every line
 * stands alone.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace {

using engine::Mathf;

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive despite its sign bit.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Sign(5.0f), 1.0f);
}

TEST(Mathf, InterpolationClampsAndHandlesDegenerateRanges) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    // A range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, and times 10 that is 1.5625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(Mathf, WrappingAndAngles) {
    struct Case {
        float got, want;
    };
    // Repeat stays at or above zero for negative input, where fmod would give -1. PingPong(3.5, 2)
    // is on its way back: 4 - 3.5 = 0.5. DeltaAngle takes the shorter way round, and a half turn
    // comes out as +180. LerpAngle follows that way without wrapping its result, so 350 + 20 / 2
    // stays 360, and it limits t to 1: 10 - 20 = -10.
    const Case cases[] = {
        {Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {Mathf::PingPong(3.5f, 2.0f), 0.5f},
        {Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {Mathf::PingPong(-1.0f, 2.0f), 1.0f},
        {Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        {Mathf::DeltaAngle(0.0f, -190.0f), 170.0f},
        {Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Mathf, IntegerConversions) {
    // Floor goes down, not toward zero, which a plain cast to int would do.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    // Halves go to the even neighbour, in both signs.
    const std::pair<float, int> halfEven[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                                              {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [v, want] : halfEven) EXPECT_EQ(Mathf::RoundToIntHalfEven(v), want) << v;
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The allowed gap grows with the values: 0.5 is accepted at a million, while 0.0001 is too
    // much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_NEAR(Mathf::Deg2Rad * Mathf::Rad2Deg, 1.0f, 1e-6f);
}

}  // namespace
