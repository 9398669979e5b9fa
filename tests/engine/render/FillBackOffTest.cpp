// The fill threads' count follows what the frames cost: on a busy machine more threads can make a
// frame slower than one thread would, and the count must find the fastest and follow it when the
// load comes and goes.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/FillBackOff.h"
#include "engine/render/RowBands.h"

namespace {

using engine::FillBackOff;

// Frame times by thread count, in milliseconds (index 1 to 4).
struct Costs {
    double ms[5];
    double waitShare = 0;  // of a frame on more than one thread, spent waiting for held bands
};

// Runs `frames` frames; returns the threads of the last and how many frames ran on each count.
int Play(FillBackOff& b, const Costs& c, int frames, int* counts = nullptr) {
    for (int i = 0; i < frames; ++i) {
        const int n = b.Threads();
        if (counts) ++counts[n];
        const double t = c.ms[n] / 1000.0;
        b.Frame(t, n > 1 ? t * c.waitShare : 0.0);
    }
    return b.Threads();
}

TEST(FillBackOffTest, SettlesOnTheFastestCountAndSpendsFewFramesOnTrials) {
    struct Case {
        const char* name;
        Costs costs;
        int settled;
    };
    const Case cases[] = {
        {"quiet machine: four is fastest", {{0, 9.0, 5.5, 0, 3.2}}, 4},
        {"busy machine: one is fastest", {{0, 5.0, 7.5, 0, 9.5}}, 1},
        {"two is fastest", {{0, 6.0, 4.0, 0, 4.5}}, 2},
        // Within the margin fewer threads win: the same frame for less of the machine.
        {"four barely faster than two", {{0, 8.0, 4.0, 0, 3.95}}, 2},
    };
    for (const Case& c : cases) {
        FillBackOff b(4);
        EXPECT_EQ(Play(b, c.costs, 2000), c.settled) << c.name;
        // Settled: most frames run on the fastest count.
        int counts[5] = {};
        Play(b, c.costs, 2000, counts);
        EXPECT_GT(counts[c.settled], 1800) << c.name;
    }
}

TEST(FillBackOffTest, FollowsTheLoadAsItComesAndGoes) {
    const Costs quiet{{0, 9.0, 5.5, 0, 3.2}}, busy{{0, 5.0, 7.5, 0, 9.5}};
    FillBackOff b(4);
    EXPECT_EQ(Play(b, quiet, 500), 4);
    // Long after the last change trials are rare, yet the count still follows within seconds.
    EXPECT_EQ(Play(b, busy, 1200), 1);
    EXPECT_EQ(Play(b, quiet, 1600), 4);
}

TEST(FillBackOffTest, OneLuckyTrialOfMoreThreadsDoesNotRaiseTheCount) {
    // On one thread frames take 5 ms; two threads win their first trial by chance (3 ms) and
    // lose every later one (6 ms).
    FillBackOff b(2);
    Play(b, {{0, 5.0, 6.0}}, 100);  // settles on one
    ASSERT_EQ(b.Threads(), 1);
    int trials = 0, framesOnTwo = 0;
    bool trying = false;
    for (int i = 0; i < 3000; ++i) {
        if (b.Trying() && !trying) ++trials;
        trying = b.Trying();
        const int n = b.Threads();
        framesOnTwo += n == 2 && !b.Trying() ? 1 : 0;
        b.Frame((n == 1 ? 5.0 : trials == 1 ? 3.0 : 6.0) / 1000.0, 0.0);
    }
    EXPECT_GE(trials, 2);
    EXPECT_EQ(framesOnTwo, 0) << "the count rose on one lucky trial";
    EXPECT_EQ(b.Threads(), 1);
}

TEST(FillBackOffTest, LongWaitsOnTheHelpersTryFewerThreadsAtOnce) {
    // Frames alike on every count, but half of each spent waiting for a helper that lost its core.
    Costs waiting{{0, 5.0, 5.0, 0, 5.0}, 0.5};
    FillBackOff b(4);
    int frames = 0;
    while (b.Threads() == 4 && frames < 1000) {
        b.Frame(0.005, 0.0025);
        ++frames;
    }
    // The window fills, two long waits in a row, and the trial begins: long before the interval.
    EXPECT_LE(frames, FillBackOff::kWindow + 3);
    EXPECT_EQ(Play(b, waiting, 100), 1);
}

TEST(FillBackOffTest, OneAllowedStaysOneAndALowerLimitCapsTheCount) {
    const Costs quiet{{0, 9.0, 5.5, 0, 3.2}};
    FillBackOff one(1);
    EXPECT_EQ(Play(one, quiet, 1000), 1);
    FillBackOff b(4);
    EXPECT_EQ(Play(b, quiet, 200), 4);
    b.SetMax(2);
    EXPECT_EQ(b.Threads(), 2);
    EXPECT_EQ(Play(b, quiet, 500), 2);
}

TEST(FillBackOffTest, TheDefaultCountFollowsTheCoresTheProcessMayUse) {
    if (std::getenv("VANDREL_FILL_THREADS")) GTEST_SKIP() << "a count is fixed by the environment";
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    if (CPU_COUNT(&saved) < 4) GTEST_SKIP() << "needs four usable cores";
    // Two cores of the machine's many: a phone with two cores gets one thread.
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < 2; ++cpu)
        if (CPU_ISSET(cpu, &saved)) {
            CPU_SET(cpu, &two);
            ++n;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
    engine::RowBands::ConfigureDefault();
    EXPECT_EQ(engine::RowBands::Threads(), 1);
    EXPECT_TRUE(engine::RowBands::Adaptive());
    ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
    engine::RowBands::ConfigureDefault();
    EXPECT_EQ(engine::RowBands::Threads(), std::min(4, CPU_COUNT(&saved) / 2));
    // A count asked for stays as asked.
    engine::RowBands::Configure(3, 0);
    EXPECT_FALSE(engine::RowBands::Adaptive());
    EXPECT_EQ(engine::RowBands::ActiveThreads(), 3);
    engine::RowBands::ConfigureDefault();
}

}  // namespace
