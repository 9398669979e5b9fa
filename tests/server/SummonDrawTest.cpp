/*
 * Checks the weighted draw once by statistics and once by its edge cases. The first test reads the
 * weights of a prize group from the demo masters and compares ten thousand draws with the shares
 * they promise; the second feeds lists with zero, negative or no weights. Both seed the engine's
 * random state first, so a result can be repeated.
 */
#include "server/SummonDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "support/DevData.h"

namespace {

// The drawing weights of one prize group of the demo summon masters, in master order.
std::vector<int> GroupWeights(int prizeGroupID) {
    auto masters = nlohmann::json::parse(ReadDevData("master/Summon.json"));
    std::vector<int> weights;
    for (const auto& prize : masters["summonPrizeMasterInfoList"])
        if (prize["prizeGroupID"] == prizeGroupID) weights.push_back(prize["winWeight"]);
    return weights;
}

TEST(SummonDrawTest, TenThousandDrawsFollowThePrizeWeights) {
    constexpr int kDraws = 10000;
    for (int group : {1, 2, 3}) {
        SCOPED_TRACE(group);
        const std::vector<int> weights = GroupWeights(group);
        ASSERT_GE(weights.size(), 2u);
        double total = 0;
        for (int w : weights) total += w;
        engine::Random::InitState(1234u + static_cast<unsigned>(group));
        std::vector<int> counts(weights.size(), 0);
        for (int i = 0; i < kDraws; ++i) {
            const int drawn = summon_draw::DrawWeighted(weights);
            // Stops the test before a negative result is cast to a huge index.
            ASSERT_GE(drawn, 0);
            ++counts[static_cast<size_t>(drawn)];
        }
        // Each count within five standard deviations of its share, and a chi-square below the
        // 0.1 % bound for up to seven degrees of freedom.
        double chi = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const double p = weights[i] / total, expected = kDraws * p;
            // For a share of one half, 5000 draws are expected with a deviation of 50, so 4749 to
            // 5251 pass.
            EXPECT_NEAR(counts[i], expected, 5 * std::sqrt(kDraws * p * (1 - p)) + 1) << "prize " << i;
            chi += (counts[i] - expected) * (counts[i] - expected) / expected;
        }
        EXPECT_LT(chi, 24.3);
    }
}

TEST(SummonDrawTest, OnlyPositiveWeightsAreEverDrawn) {
    engine::Random::InitState(7u);
    const struct {
        std::vector<int> weights;
        std::vector<int> allowed;  // -1: nothing can be drawn
    } cases[] = {
        {{}, {-1}}, {{0, 0}, {-1}}, {{-5, 0}, {-1}}, {{0, 3, 0}, {1}}, {{-2, 1, 0, 1}, {1, 3}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) {
            // The result is an index into the whole list, skipped entries included: {-2, 1, 0, 1}
            // may give 1 or 3.
            const int drawn = summon_draw::DrawWeighted(c.weights);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), drawn), c.allowed.end()) << drawn;
        }
}

}  // namespace
