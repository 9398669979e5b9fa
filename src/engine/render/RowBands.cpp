#include "engine/render/RowBands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Set while a thread runs a chunk of the pool's: a Run inside it stays on that thread.
thread_local bool t_InChunk = false;

inline void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Helpers spin a little after each draw, then sleep until the next. A draw's rows are cut into
// more chunks than threads and claimed one by one, so a helper that wakes late or is held up by
// other work on its core leaves its share to the others instead of keeping everyone waiting.
class Pool {
public:
    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i) m_Threads.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
            m_Claim.store(++m_Generation << kGenShift, std::memory_order_release);
        }
        m_Wake.notify_all();
        for (auto& t : m_Threads) t.join();
    }
    int Helpers() const { return static_cast<int>(m_Threads.size()); }

    // Rows [first, end) in `chunks` even chunks, or with bandRows > 0 in chunks of that many rows.
    void Run(int first, int end, int chunks, int bandRows, RowBands::BandFn fn, void* job) {
        // Read only while a chunk of this draw is unclaimed or running, so never changed under a helper.
        m_Fn = fn;
        m_Job = job;
        m_First = first;
        m_End = end;
        m_Chunks = chunks;
        m_BandRows = bandRows;
        m_Pending.store(chunks, std::memory_order_relaxed);
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            generation = ++m_Generation;
            m_Claim.store((generation << kGenShift) | (uint64_t(chunks) << kCountShift),
                          std::memory_order_release);
        }
        m_Wake.notify_all();
        Drain(generation);
        while (m_Pending.load(std::memory_order_acquire) != 0) Pause();
    }

private:
    // The claim word: the draw's number, its chunk count and the next chunk to take, so a helper
    // still busy with an earlier draw can never take a chunk of a later one.
    static constexpr int kGenShift = 16, kCountShift = 8;
    static constexpr uint64_t kByte = 0xff;

    void Drain(uint64_t generation) {
        uint64_t claim = m_Claim.load(std::memory_order_acquire);
        for (;;) {
            const uint64_t next = claim & kByte, count = (claim >> kCountShift) & kByte;
            if ((claim >> kGenShift) != generation || next >= count) return;
            if (!m_Claim.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel,
                                               std::memory_order_acquire))
                continue;
            t_InChunk = true;
            Chunk(static_cast<int>(next));
            t_InChunk = false;
            m_Pending.fetch_sub(1, std::memory_order_acq_rel);
            claim = m_Claim.load(std::memory_order_acquire);
        }
    }
    void Chunk(int index) {
        if (m_BandRows > 0) {
            const int a = m_First + index * m_BandRows;
            m_Fn(m_Job, a, std::min(m_End, a + m_BandRows));
            return;
        }
        const int rows = m_End - m_First;
        const int a = m_First + static_cast<int>(static_cast<int64_t>(rows) * index / m_Chunks);
        const int b = m_First + static_cast<int>(static_cast<int64_t>(rows) * (index + 1) / m_Chunks);
        if (a < b) m_Fn(m_Job, a, b);
    }
    void Work() {
        uint64_t seen = 0;
        for (;;) {
            // A frame's draws come a few microseconds apart: waking from sleep would cost more.
            auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            for (int spins = 0; (m_Claim.load(std::memory_order_acquire) >> kGenShift) == seen; ++spins) {
                if (spins % 64 == 63 && std::chrono::steady_clock::now() >= until) break;
                Pause();
            }
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Wake.wait(lock, [&] { return m_Generation != seen; });
                if (m_Stop) return;
                seen = m_Generation;
            }
            Drain(seen);
        }
    }

    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    uint64_t m_Generation = 0;  // under the mutex
    std::atomic<uint64_t> m_Claim{0};
    std::atomic<int> m_Pending{0};
    bool m_Stop = false;
    RowBands::BandFn m_Fn = nullptr;
    void* m_Job = nullptr;
    int m_First = 0, m_End = 0, m_Chunks = 1, m_BandRows = 0;
};

int DefaultThreads() {
    if (const char* env = std::getenv("VANDREL_FILL_THREADS")) return std::clamp(std::atoi(env), 1, 16);
    // A frame's paints land in bands shared out once a frame; past four threads the bands wait on
    // memory more than on cores, and half the cores are left to the rest of the game.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, 4);
}

// A band of 32 rows of a full-size frame (138 KB) stays in a core's L2 across all its paints, and
// a frame has enough of them for the threads to even out.
constexpr int kDefaultBandRows = 32;

int DefaultBandRows() {
    if (const char* env = std::getenv("VANDREL_FILL_BAND")) return std::clamp(std::atoi(env), 1, 4096);
    return kDefaultBandRows;
}

constexpr int64_t kDefaultMinPixels = 64 * 1024;
// Each chunk sets up its draw again (every triangle reaching its rows), so not too many.
constexpr int kChunksPerThread = 3;

struct Settings {
    int threads = DefaultThreads();
    int64_t minPixels = kDefaultMinPixels;
    int bandRows = DefaultBandRows();
    std::unique_ptr<Pool> pool;
};

Settings& State() {
    static Settings s;
    return s;
}

}  // namespace

void RowBands::Configure(int threads, int64_t minPixels) {
    Settings& s = State();
    threads = std::clamp(threads, 1, 16);
    if (s.pool && s.pool->Helpers() != threads - 1) s.pool.reset();
    s.threads = threads;
    s.minPixels = minPixels;
}

void RowBands::ConfigureDefault() {
    Configure(DefaultThreads(), kDefaultMinPixels);
}

int RowBands::Threads() {
    return State().threads;
}

void RowBands::Run(int firstRow, int endRow, int64_t pixels, BandFn fn, void* job) {
    Settings& s = State();
    const int rows = endRow - firstRow;
    if (rows <= 0) return;
    if (s.threads <= 1 || rows <= 1 || pixels < s.minPixels || t_InChunk) {
        fn(job, firstRow, endRow);
        return;
    }
    if (!s.pool) s.pool = std::make_unique<Pool>(s.threads - 1);
    const int chunks = std::min({s.threads * kChunksPerThread, rows, 255});
    s.pool->Run(firstRow, endRow, chunks, 0, fn, job);
}

void RowBands::RunBands(int firstRow, int endRow, int bandRows, BandFn fn, void* job) {
    Settings& s = State();
    const int rows = endRow - firstRow;
    if (rows <= 0) return;
    bandRows = std::max(bandRows, 1);
    // The claim word counts chunks in a byte.
    bandRows = std::max(bandRows, (rows + 254) / 255);
    const int bands = (rows + bandRows - 1) / bandRows;
    if (s.threads <= 1 || bands <= 1 || t_InChunk) {
        for (int a = firstRow; a < endRow; a += bandRows) {
            // Inside a band nothing is shared out again, here too.
            const bool outer = t_InChunk;
            t_InChunk = true;
            fn(job, a, std::min(endRow, a + bandRows));
            t_InChunk = outer;
        }
        return;
    }
    if (!s.pool) s.pool = std::make_unique<Pool>(s.threads - 1);
    s.pool->Run(firstRow, endRow, bands, bandRows, fn, job);
}

int RowBands::BandRows() {
    return State().bandRows;
}

void RowBands::SetBandRows(int rows) {
    State().bandRows = rows > 0 ? rows : DefaultBandRows();
}

}  // namespace engine
