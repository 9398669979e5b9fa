// A paint queue is painted by the helpers while paints are still being added: every row must see
// every paint that reaches it once, in queue order, however the paints come and whoever paints.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/render/RowBands.h"

namespace {

using engine::RowBands;

constexpr int kRows = 100;

struct Span {
    int top = 0, bottom = 0;
};

// Each row's log of the paints painted on it; a band's rows are only ever written by the thread
// that holds the band.
struct Log {
    std::vector<Span> paints;
    std::vector<std::vector<uint32_t>> rows = std::vector<std::vector<uint32_t>>(kRows);
    std::atomic<uint64_t> painted{0};  // row paints made, by anyone

    static void Paint(void* self, uint32_t from, uint32_t to, int first, int end) {
        auto& log = *static_cast<Log*>(self);
        for (uint32_t i = from; i < to; ++i) {
            const Span s = log.paints[i];
            for (int y = std::max(first, s.top); y < std::min(end, s.bottom); ++y)
                log.rows[static_cast<size_t>(y)].push_back(i);
            log.painted.fetch_add(
                static_cast<uint64_t>(std::max(0, std::min(end, s.bottom) - std::max(first, s.top))));
        }
    }
    std::vector<uint32_t> Expected(int y, uint32_t count) const {
        std::vector<uint32_t> out;
        for (uint32_t i = 0; i < count; ++i)
            if (paints[i].top <= y && y < paints[i].bottom) out.push_back(i);
        return out;
    }
};

Span PaintOf(uint32_t i) {
    const int top = static_cast<int>((i * 37u) % kRows);
    return {top, std::min(kRows, top + 1 + static_cast<int>((i * 11u) % 40u))};
}

struct Case {
    int threads, bandRows;
    int pauseEvery;  // paints between pauses long enough for the helpers to fall asleep
};

TEST(RowBandsTest, QueuedPaintsReachEachRowOnceInOrderWhilePaintsAreStillAdded) {
    const Case cases[] = {{2, 1, 0}, {4, 7, 50}, {4, 32, 0}, {8, 3, 25}, {16, 100, 10}};
    for (const Case& c : cases) {
        RowBands::Configure(c.threads, 0);
        for (int frame = 0; frame < 3; ++frame) {
            Log log;
            constexpr uint32_t kPaints = 400;
            log.paints.resize(kPaints);
            ASSERT_TRUE(RowBands::BeginQueue(0, kRows, c.bandRows, &Log::Paint, &log));
            // A second queue waits for this one to end.
            Log other;
            EXPECT_FALSE(RowBands::BeginQueue(0, kRows, c.bandRows, &Log::Paint, &other));
            for (uint32_t i = 0; i < kPaints; ++i) {
                log.paints[i] = PaintOf(i);
                EXPECT_TRUE(RowBands::Publish(&log, i + 1));
                EXPECT_FALSE(RowBands::Publish(&other, i + 1));
                if (c.pauseEvery > 0 && i % static_cast<uint32_t>(c.pauseEvery) == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // The helpers finish the queue on their own, without the caller's end.
            uint64_t total = 0;
            for (uint32_t i = 0; i < kPaints; ++i)
                total += static_cast<uint64_t>(log.paints[i].bottom - log.paints[i].top);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (log.painted.load() < total && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EXPECT_EQ(log.painted.load(), total) << "threads " << c.threads << " band " << c.bandRows;
            RowBands::EndQueue(&log);
            for (int y = 0; y < kRows; ++y)
                ASSERT_EQ(log.rows[static_cast<size_t>(y)], log.Expected(y, kPaints))
                    << "threads " << c.threads << " band " << c.bandRows << " row " << y;
        }
    }
    RowBands::ConfigureDefault();
}

TEST(RowBandsTest, QueueEndsWithNothingPublishedAndWhenTheThreadsChange) {
    RowBands::Configure(1, 0);
    Log log;
    log.paints.assign(10, Span{0, kRows});
    // One thread: nobody to paint alongside the caller.
    EXPECT_FALSE(RowBands::BeginQueue(0, kRows, 8, &Log::Paint, &log));

    RowBands::Configure(4, 0);
    ASSERT_TRUE(RowBands::BeginQueue(0, kRows, 8, &Log::Paint, &log));
    RowBands::EndQueue(&log);
    for (const auto& row : log.rows) EXPECT_TRUE(row.empty());

    // Configuring ends an open queue with what was published; later paints are the caller's.
    ASSERT_TRUE(RowBands::BeginQueue(0, kRows, 8, &Log::Paint, &log));
    EXPECT_TRUE(RowBands::Publish(&log, 4));
    RowBands::Configure(3, 0);
    EXPECT_FALSE(RowBands::Publish(&log, 10));
    RowBands::EndQueue(&log);
    for (const auto& row : log.rows) EXPECT_EQ(row, (std::vector<uint32_t>{0, 1, 2, 3}));
    // And a new one opens on the new threads.
    Log next;
    next.paints.assign(1, Span{0, kRows});
    ASSERT_TRUE(RowBands::BeginQueue(0, kRows, 8, &Log::Paint, &next));
    EXPECT_TRUE(RowBands::Publish(&next, 1));
    RowBands::EndQueue(&next);
    for (const auto& row : next.rows) EXPECT_EQ(row, (std::vector<uint32_t>{0}));
    RowBands::ConfigureDefault();
}

}  // namespace
