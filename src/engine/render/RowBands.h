#pragma once

#include <cstdint>

namespace engine {

// Splits the rows of a draw into bands filled at once by a small fixed set of threads. Every
// pixel a band writes lies in its own rows, so the picture is the same as one thread would give.
class RowBands {
public:
    using BandFn = void (*)(void* job, int firstRow, int endRow);

    // Calls fn(job, first, end) over [firstRow, endRow) in bands, the caller's thread taking one;
    // returns when every band is done. Draws of fewer than the threshold's pixels stay on one band.
    static void Run(int firstRow, int endRow, int64_t pixels, BandFn fn, void* job);

    template <class F>
    static void Run(int firstRow, int endRow, int64_t pixels, F& f) {
        Run(
            firstRow, endRow, pixels, [](void* j, int a, int b) { (*static_cast<F*>(j))(a, b); }, &f);
    }

    // Calls fn(job, first, end) for each band of `bandRows` rows of [firstRow, endRow), the bands
    // claimed one by one by the threads, the caller's among them; each band runs whole on one thread,
    // and Run called inside it stays on that thread. Returns when every band is done.
    static void RunBands(int firstRow, int endRow, int bandRows, BandFn fn, void* job);

    template <class F>
    static void RunBands(int firstRow, int endRow, int bandRows, F& f) {
        RunBands(
            firstRow, endRow, bandRows, [](void* j, int a, int b) { (*static_cast<F*>(j))(a, b); }, &f);
    }

    // A queue of paints painted band by band while the caller goes on queuing: fn(job, from, to,
    // first, end) paints the queue's paints [from, to) on rows [first, end) of a band. Each band runs
    // on one thread at a time, its paints in queue order. Begin returns false where no helper can
    // take part (one thread, or a queue already open); the caller then paints the bands itself.
    using PaintsFn = void (*)(void* job, uint32_t from, uint32_t to, int firstRow, int endRow);
    static bool BeginQueue(int firstRow, int endRow, int bandRows, PaintsFn fn, void* job);
    // The queue's paints [0, count) may be painted (their records written before the call); false
    // where job's queue is not open (Configure ends it: the paints published before are painted).
    static bool Publish(void* job, uint32_t count);
    // Paints every published paint of job's queue in every band, the caller's thread helping; on
    // return no helper touches a row or a paint of it any more.
    static void EndQueue(void* job);

    // The rows of a band a frame's paints land in (VANDREL_FILL_BAND, or the default).
    static int BandRows();
    static void SetBandRows(int rows);

    // Threads in all, the caller's included (1: no helpers), and the smallest draw worth sharing;
    // the count stays as asked.
    static void Configure(int threads, int64_t minPixels);
    // The most threads (the caller's included) and those painting now.
    static int Threads();
    static int ActiveThreads();
    // Back to the default threads, band size and large draws only. The default count (half the
    // cores the process may use, at most four) backs off to fewer while they make frames slower;
    // VANDREL_FILL_THREADS fixes a count instead.
    static void ConfigureDefault();
    static bool Adaptive();

    // A frame's drawing begins and ends (no queue open at the end): with the default count, its
    // time decides how many threads paint the next frames.
    static void BeginFrame();
    static void EndFrame();
};

}  // namespace engine
