/*
 * Checks which log lines are written, what a failed ENGINE_GUARD does, and how Result separates
 * success from failure. LogCapture collects the lines written during a test, so the guard helpers
 * can be judged by return value and log together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "support/LogCapture.h"

namespace {

using engine::Log;

TEST(LogTest, WarningsAndErrorsAreAlwaysWrittenAndTracesOnlyInDevelopmentBuilds) {
    LogCapture logs;
    Log::Trace("trace line");
    Log::Info("info line");
    Log::Warning("warning line");
    Log::Error("error line");
    std::vector<std::string> expected = {"info line", "warning line", "error line"};
    // Traces depend on the build, so the line is expected only if they are shown, and first
    // because it was written first.
    if (Log::TracesShown()) expected.insert(expected.begin(), "trace line");
    EXPECT_EQ(logs.Lines(), expected);
}

int FirstNonNegative(const std::vector<int>& values, int& skipped) {
    for (int v : values) {
        // The continue must reach this for loop, so the guard cannot run its way out inside a loop
        // of its own. For -1, -2, 5 it skips two and returns 5.
        ENGINE_GUARD(v >= 0, ++skipped; continue);
        return v;
    }
    return -1;
}

int Halve(int value) {
    ENGINE_GUARD(value % 2 == 0, return 0);
    return value / 2;
}

// A guard that fails logs where it stands and takes its way out; one that holds does nothing.
TEST(LogTest, AFailedGuardLogsFileAndLineAndGoesOnSafely) {
    LogCapture logs;
    EXPECT_EQ(Halve(8), 4);
    EXPECT_TRUE(logs.Lines().empty());

    EXPECT_EQ(Halve(7), 0);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("tests/engine/core/LogTest.cpp:"));
    EXPECT_TRUE(logs.Contains("failed: value % 2 == 0"));
    EXPECT_EQ(logs.Lines()[0].find("/work"), std::string::npos);  // no build-machine path

    int skipped = 0;
    EXPECT_EQ(FirstNonNegative({-1, -2, 5}, skipped), 5);
    EXPECT_EQ(skipped, 2);
    // One line from Halve(7) and two from the skipped values.
    EXPECT_EQ(logs.Lines().size(), 3u);
}

TEST(ResultTest, AValueOrAMessageNeverBoth) {
    auto ok = engine::Result<int>::Ok(3);
    auto failed = engine::Result<int>::Fail("no number");
    EXPECT_TRUE(ok);
    EXPECT_EQ(*ok, 3);
    EXPECT_EQ(ok.Error(), "");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "no number");
    // The fallback is used only on failure; ok keeps its 3.
    EXPECT_EQ(failed.ValueOr(-1), -1);
    EXPECT_EQ(ok.ValueOr(-1), 3);

    EXPECT_TRUE(engine::Result<>::Ok());
    engine::Result<> io = engine::Result<>::Fail("disk full");
    EXPECT_FALSE(io.IsOk());
    EXPECT_EQ(io.Error(), "disk full");
}

}  // namespace
