/*
 * Checks repeatability, bounds and scripted values of the static generator. Its state is shared,
 * so the tests seed it or set a script before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    Random::InitState(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::NextUInt(), first[i]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // The int range leaves out its end, giving 3, 4 or 5, while the float range may reach it.
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndKeepIntDrawsBelowTheEnd) {
    // Each draw takes one scripted value as a fraction of its range: 0.5 between 2 and 4 gives 3.
    // Four draws use up the script.
    Random::SetScript({0.0f, 1.0f, 0.5f, 1.0f});
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 9);  // 1.0 would be 10: kept below the end
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::ScriptRemaining(), 0u);
}

}  // namespace
