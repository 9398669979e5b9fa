#include "engine/render/RowBands.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/FillBackOff.h"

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

// The paint queue: its bands, painted by the helpers between their draws while it is open. Each
// opening has its own number, kept in every band's word with the band's state, so a helper still
// looking at an earlier opening can never take a band of a later one.
class PaintQueue {
public:
    bool open = false;  // the caller's thread only

    void* Job() const { return m_Job.load(std::memory_order_relaxed); }

    void Begin(int first, int end, int bandRows, RowBands::PaintsFn fn, void* job) {
        bandRows = std::max({bandRows, 1, (end - first + kMaxBands - 1) / kMaxBands});
        const int count = (end - first + bandRows - 1) / bandRows;
        // Read by a helper only once it has taken a band of this opening, so seen whole.
        m_Fn.store(fn, std::memory_order_relaxed);
        m_Job.store(job, std::memory_order_relaxed);
        m_First.store(first, std::memory_order_relaxed);
        m_End.store(end, std::memory_order_relaxed);
        m_BandRows.store(bandRows, std::memory_order_relaxed);
        m_Count.store(count, std::memory_order_relaxed);
        ++m_Opening;
        for (int b = 0; b < count; ++b)
            m_Bands[static_cast<size_t>(b)].word.store(Word(0, false), std::memory_order_release);
        m_Published.store(uint64_t{m_Opening} << 32, std::memory_order_release);
        open = true;
    }

    // Stores the count first, then looks for sleepers (see Pool::Work).
    void Publish(uint32_t count) {
        m_Published.store((uint64_t{m_Opening} << 32) | count, std::memory_order_seq_cst);
    }
    uint64_t Published() const { return m_Published.load(std::memory_order_seq_cst); }

    // Paints what the bands lack of the published paints while there is something to take: false
    // once it took nothing (the rest is painted or held by others).
    bool Help(int helper, int helpers) {
        const uint64_t published = m_Published.load(std::memory_order_acquire);
        const uint32_t opening = static_cast<uint32_t>(published >> 32),
                       count = static_cast<uint32_t>(published);
        const int bands = m_Count.load(std::memory_order_relaxed);
        // Each helper starts at its own share of the bands, so a band mostly stays in one core's cache.
        const int start = bands * helper / std::max(helpers, 1);
        bool any = false;
        for (int k = 0; k < bands; ++k) any = PaintBand((start + k) % bands, opening, count) || any;
        return any;
    }

    // Paints what is left on the caller's thread too; then no helper paints any more. Returns the
    // seconds it waited for bands the helpers held.
    double Close() {
        const uint32_t count = static_cast<uint32_t>(m_Published.load(std::memory_order_relaxed));
        const int bands = m_Count.load(std::memory_order_relaxed);
        const bool outer = t_InChunk;
        t_InChunk = true;
        std::chrono::steady_clock::time_point waitFrom{};
        bool waiting = false;
        for (int spins = 0;; ++spins) {
            bool all = true, painted = false;
            for (int b = 0; b < bands; ++b) {
                if (m_Bands[static_cast<size_t>(b)].word.load(std::memory_order_acquire) ==
                    Word(count, false))
                    continue;
                all = false;
                painted = PaintBand(b, m_Opening, count) || painted;
            }
            if (all) break;
            // Nothing left but bands the helpers hold: from here on the caller only waits.
            if (!painted && !waiting) {
                waiting = true;
                waitFrom = std::chrono::steady_clock::now();
            }
            // Bands a helper holds: it is painting them and lets them go soon, unless it lost its core.
            if (spins < 256)
                Pause();
            else
                std::this_thread::yield();
        }
        t_InChunk = outer;
        // Every band is whole: a helper can take none of them again.
        open = false;
        return waiting ? std::chrono::duration<double>(std::chrono::steady_clock::now() - waitFrom).count()
                       : 0.0;
    }

private:
    static constexpr int kMaxBands = 1024;
    static constexpr uint64_t kBusy = uint64_t{1} << 32;
    struct alignas(64) Band {
        // The opening's number, whether a thread holds the band, and the paints painted on it.
        std::atomic<uint64_t> word{0};
    };
    uint64_t Word(uint32_t done, bool busy) const {
        return (uint64_t{m_Opening} << 33) | (busy ? kBusy : 0) | done;
    }
    static uint64_t Word(uint32_t opening, uint32_t done, bool busy) {
        return (uint64_t{opening} << 33) | (busy ? kBusy : 0) | done;
    }

    // The band's paints up to `count`, unless another thread holds it or it belongs to another
    // opening; whether it painted any.
    bool PaintBand(int b, uint32_t opening, uint32_t count) {
        std::atomic<uint64_t>& word = m_Bands[static_cast<size_t>(b)].word;
        uint64_t state = word.load(std::memory_order_relaxed);
        const uint32_t done = static_cast<uint32_t>(state);
        if (state != Word(opening, done, false) || done >= count) return false;
        if (!word.compare_exchange_strong(state, Word(opening, done, true), std::memory_order_acquire,
                                          std::memory_order_relaxed))
            return false;
        const int first =
            m_First.load(std::memory_order_relaxed) + b * m_BandRows.load(std::memory_order_relaxed);
        const int end = std::min(m_End.load(std::memory_order_relaxed),
                                 first + m_BandRows.load(std::memory_order_relaxed));
        m_Fn.load(std::memory_order_relaxed)(m_Job.load(std::memory_order_relaxed), done, count, first, end);
        word.store(Word(opening, count, false), std::memory_order_release);
        return true;
    }

    std::atomic<RowBands::PaintsFn> m_Fn{nullptr};
    std::atomic<void*> m_Job{nullptr};
    std::atomic<int> m_First{0}, m_End{0}, m_BandRows{1}, m_Count{0};
    uint32_t m_Opening = 0;  // the caller's thread only
    std::array<Band, kMaxBands> m_Bands{};
    // The opening's number and its paints that may be painted.
    std::atomic<uint64_t> m_Published{0};
};

// Helpers spin a little after each draw, then sleep until the next. A draw's rows are cut into
// more chunks than threads and claimed one by one, so a helper that wakes late or is held up by
// other work on its core leaves its share to the others instead of keeping everyone waiting.
class Pool {
public:
    // The count is fixed before the threads start: they read it while the list of them grows.
    Pool(int helpers, PaintQueue& queue) : m_Queue(queue), m_Helpers(helpers), m_Active(helpers) {
        for (int i = 0; i < helpers; ++i) m_Threads.emplace_back([this, i] { Work(i); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
            m_Claim.store(++m_Generation << kGenShift, std::memory_order_release);
        }
        m_Wake.notify_all();
        m_Park.notify_all();
        for (auto& t : m_Threads) t.join();
    }
    int Helpers() const { return m_Helpers; }
    int Active() const { return m_Active.load(std::memory_order_relaxed); }
    // Only the first `helpers` take part; the others sleep until they are wanted again. Called
    // between draws, with no queue open.
    void SetActive(int helpers) {
        helpers = std::clamp(helpers, 0, m_Helpers);
        if (helpers == Active()) return;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Active.store(helpers, std::memory_order_relaxed);
        }
        m_Park.notify_all();
        Notify();
    }

    // After the queue's state changed: wakes the helpers that sleep.
    void Notify() {
        if (m_Sleepers.exchange(0, std::memory_order_seq_cst) == 0) return;
        { std::lock_guard<std::mutex> lock(m_Mutex); }
        m_Wake.notify_all();
    }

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
    void Work(int index) {
        uint64_t seen = 0;
        // The queue's state this helper took everything it could from; none yet (no state is all
        // ones), since paints may have been published before this thread started.
        uint64_t painted = ~uint64_t{0};
        auto queued = [&] { return m_Queue.Published() != painted; };
        auto wanted = [&] { return index < m_Active.load(std::memory_order_relaxed); };
        for (;;) {
            if (!wanted()) {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Park.wait(lock, [&] { return m_Stop || wanted(); });
                if (m_Stop) return;
                // Draws and paints of the time parked were made by others.
                seen = m_Generation;
                painted = m_Queue.Published();
                continue;
            }
            // A frame's draws come a few microseconds apart: waking from sleep would cost more.
            auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            for (int spins = 0;
                 (m_Claim.load(std::memory_order_acquire) >> kGenShift) == seen && !queued() && wanted();
                 ++spins) {
                if (spins % 64 == 63 && std::chrono::steady_clock::now() >= until) break;
                Pause();
            }
            if (queued() && wanted()) {
                const uint64_t now = m_Queue.Published();
                t_InChunk = true;
                while (m_Queue.Help(index, std::max(Active(), 1))) {
                }
                t_InChunk = false;
                painted = now;
                continue;
            }
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                // Counted in before the queue is looked at again: a paint published after that
                // look finds this helper counted and wakes it. The waker clears the count, so the
                // paints after it wake nobody until someone sleeps again.
                for (;;) {
                    m_Sleepers.fetch_add(1, std::memory_order_seq_cst);
                    if (m_Generation != seen || queued() || !wanted()) break;
                    m_Wake.wait(lock);
                }
                if (m_Stop) return;
                if (m_Generation == seen || !wanted()) continue;
                seen = m_Generation;
            }
            Drain(seen);
        }
    }

    PaintQueue& m_Queue;
    const int m_Helpers;
    std::atomic<int> m_Active;
    std::atomic<int> m_Sleepers{0};
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Park;  // helpers not wanted now
    uint64_t m_Generation = 0;       // under the mutex
    std::atomic<uint64_t> m_Claim{0};
    std::atomic<int> m_Pending{0};
    bool m_Stop = false;
    RowBands::BandFn m_Fn = nullptr;
    void* m_Job = nullptr;
    int m_First = 0, m_End = 0, m_Chunks = 1, m_BandRows = 0;
};

// The cores this process may run on (a phone's big cores, a container's share, taskset), not
// the machine's.
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A frame's paints land in bands shared out once a frame; past four threads the bands wait on
// memory more than on cores, and half the cores are left to the rest of the game.
int ThreadsForCores(int cores) {
    return std::clamp(cores / 2, 1, 4);
}

// A count set by VANDREL_FILL_THREADS, else 0.
int ThreadsFromEnvironment() {
    if (const char* env = std::getenv("VANDREL_FILL_THREADS")) return std::clamp(std::atoi(env), 1, 16);
    return 0;
}

int DefaultThreads() {
    const int env = ThreadsFromEnvironment();
    return env > 0 ? env : ThreadsForCores(UsableCores());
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

// Frames between two looks at the cores the process may use.
constexpr int kCoresCheckFrames = 256;

struct Settings {
    int threads = DefaultThreads();  // at most
    int64_t minPixels = kDefaultMinPixels;
    int bandRows = DefaultBandRows();
    // The default count follows the frames' times; a count asked for stays.
    bool adaptive = ThreadsFromEnvironment() == 0;
    FillBackOff backOff{threads};
    int active = threads;  // in use now
    std::chrono::steady_clock::time_point frameStart{};
    bool inFrame = false;
    double frameWait = 0;
    int framesSinceCores = 0;
    PaintQueue queue;  // outlives the pool's threads
    std::unique_ptr<Pool> pool;

    Pool& Helpers() {
        if (!pool) pool = std::make_unique<Pool>(threads - 1, queue);
        pool->SetActive(active - 1);
        return *pool;
    }
};

Settings& State() {
    static Settings s;
    return s;
}

}  // namespace

namespace {

void SetThreads(Settings& s, int threads, bool adaptive) {
    threads = std::clamp(threads, 1, 16);
    if (s.queue.open) RowBands::EndQueue(nullptr);
    if (s.pool && s.pool->Helpers() != threads - 1) s.pool.reset();
    s.threads = threads;
    s.adaptive = adaptive;
    s.backOff = FillBackOff(threads);
    s.active = threads;
    s.framesSinceCores = 0;
}

}  // namespace

void RowBands::Configure(int threads, int64_t minPixels) {
    Settings& s = State();
    SetThreads(s, threads, false);
    s.minPixels = minPixels;
}

void RowBands::ConfigureDefault() {
    Settings& s = State();
    SetThreads(s, DefaultThreads(), ThreadsFromEnvironment() == 0);
    s.minPixels = kDefaultMinPixels;
}

int RowBands::Threads() {
    return State().threads;
}

int RowBands::ActiveThreads() {
    return State().active;
}

bool RowBands::Adaptive() {
    return State().adaptive;
}

void RowBands::BeginFrame() {
    Settings& s = State();
    s.inFrame = true;
    s.frameWait = 0;
    s.frameStart = std::chrono::steady_clock::now();
}

void RowBands::EndFrame() {
    Settings& s = State();
    if (!s.inFrame) return;
    s.inFrame = false;
    if (!s.adaptive || s.queue.open) return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - s.frameStart).count();
    s.backOff.Frame(seconds, s.frameWait);
    if (++s.framesSinceCores >= kCoresCheckFrames) {
        s.framesSinceCores = 0;
        const int threads = ThreadsForCores(UsableCores());
        if (threads != s.threads) {
            // The pool is made again for the new count, the trials start over.
            SetThreads(s, threads, true);
            return;
        }
    }
    s.active = s.backOff.Threads();
    if (s.pool) s.pool->SetActive(s.active - 1);
}

void RowBands::Run(int firstRow, int endRow, int64_t pixels, BandFn fn, void* job) {
    Settings& s = State();
    const int rows = endRow - firstRow;
    if (rows <= 0) return;
    // While a paint queue is open the helpers are its own.
    if (s.active <= 1 || rows <= 1 || pixels < s.minPixels || t_InChunk || s.queue.open) {
        fn(job, firstRow, endRow);
        return;
    }
    const int chunks = std::min({s.active * kChunksPerThread, rows, 255});
    s.Helpers().Run(firstRow, endRow, chunks, 0, fn, job);
}

void RowBands::RunBands(int firstRow, int endRow, int bandRows, BandFn fn, void* job) {
    Settings& s = State();
    const int rows = endRow - firstRow;
    if (rows <= 0) return;
    bandRows = std::max(bandRows, 1);
    // The claim word counts chunks in a byte.
    bandRows = std::max(bandRows, (rows + 254) / 255);
    const int bands = (rows + bandRows - 1) / bandRows;
    if (s.active <= 1 || bands <= 1 || t_InChunk || s.queue.open) {
        for (int a = firstRow; a < endRow; a += bandRows) {
            // Inside a band nothing is shared out again, here too.
            const bool outer = t_InChunk;
            t_InChunk = true;
            fn(job, a, std::min(endRow, a + bandRows));
            t_InChunk = outer;
        }
        return;
    }
    s.Helpers().Run(firstRow, endRow, bands, bandRows, fn, job);
}

bool RowBands::BeginQueue(int firstRow, int endRow, int bandRows, PaintsFn fn, void* job) {
    Settings& s = State();
    if (s.active <= 1 || s.queue.open || t_InChunk || endRow <= firstRow) return false;
    s.Helpers();
    s.queue.Begin(firstRow, endRow, bandRows, fn, job);
    return true;
}

bool RowBands::Publish(void* job, uint32_t count) {
    Settings& s = State();
    if (!s.queue.open || s.queue.Job() != job) return false;
    s.queue.Publish(count);
    s.pool->Notify();
    return true;
}

void RowBands::EndQueue(void* job) {
    Settings& s = State();
    if (!s.queue.open || (job && s.queue.Job() != job)) return;
    s.frameWait += s.queue.Close();
}

int RowBands::BandRows() {
    return State().bandRows;
}

void RowBands::SetBandRows(int rows) {
    State().bandRows = rows > 0 ? rows : DefaultBandRows();
}

}  // namespace engine
