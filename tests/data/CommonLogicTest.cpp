/*
 * Checks the random and rounding helpers of CommonLogic, with the random source seeded or scripted
 * where a result depends on the draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CommonLogic.h"
#include "engine/core/Random.h"

namespace {

TEST(CommonLogicTest, RandomRangeIncludesBothEnds) {
    engine::Random::InitState(1);
    EXPECT_EQ(CommonLogic::RandomRange(3, 3), 3);
    bool sawTop = false;
    // Stops at the first 4; a range that left out its upper end would use up all 1000 draws and
    // fail below.
    for (int i = 0; i < 1000 && !sawTop; ++i) {
        int v = CommonLogic::RandomRange(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        sawTop = v == 4;
    }
    EXPECT_TRUE(sawTop);
    engine::Random::SetScript({1.0f});
    EXPECT_FLOAT_EQ(CommonLogic::RandomFloat(), 1.0f);
}

TEST(CommonLogicTest, RoundingRulesEachHaveTheirOwnName) {
    struct Case {
        float v;
        int round, ceilAbs;
    };
    // 2.5 and -2.5 show that halves round away from zero, and -0.2 splits the two rules: the
    // nearest integer is 0, away from zero it is -1.
    for (Case c : {Case{2.5f, 3, 3}, Case{-2.5f, -3, -3}, Case{2.1f, 2, 3}, Case{-2.1f, -2, -3},
                   Case{-0.2f, 0, -1}, Case{2.0f, 2, 2}, Case{0.0f, 0, 0}}) {
        EXPECT_EQ(CommonLogic::RoundToInt(c.v), c.round) << c.v;
        EXPECT_EQ(CommonLogic::CeilAbsToInt(c.v), c.ceilAbs) << c.v;
    }
}

TEST(CommonLogicTest, RandomPopTakesTheDrawnElementOut) {
    std::vector<std::string> one = {"only"};
    EXPECT_EQ(CommonLogic::RandomPop(one), "only");
    EXPECT_TRUE(one.empty());

    std::vector<int> list = {10, 20, 30};
    engine::Random::SetScript({0.5f});  // index 1 of 0..2
    EXPECT_EQ(CommonLogic::RandomPop(list), 20);
    EXPECT_EQ(list, (std::vector<int>{10, 30}));
}

}  // namespace
