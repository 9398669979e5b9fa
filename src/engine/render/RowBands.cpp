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

inline void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Helpers spin a little after each draw, then sleep until the next.
class Pool {
public:
    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i) m_Threads.emplace_back([this, i] { Work(i + 1); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
            ++m_Generation;
        }
        m_Wake.notify_all();
        for (auto& t : m_Threads) t.join();
    }
    int Helpers() const { return static_cast<int>(m_Threads.size()); }

    void Run(int first, int end, int bands, RowBands::BandFn fn, void* job) {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Fn = fn;
            m_Job = job;
            m_First = first;
            m_End = end;
            m_Bands = bands;
            m_Pending.store(bands - 1, std::memory_order_relaxed);
            m_Generation.fetch_add(1, std::memory_order_release);
        }
        m_Wake.notify_all();
        Band(0);
        while (m_Pending.load(std::memory_order_acquire) != 0) Pause();
    }

private:
    void Band(int index) {
        const int rows = m_End - m_First;
        const int a = m_First + static_cast<int>(static_cast<int64_t>(rows) * index / m_Bands);
        const int b = m_First + static_cast<int>(static_cast<int64_t>(rows) * (index + 1) / m_Bands);
        if (a < b) m_Fn(m_Job, a, b);
    }
    void Work(int index) {
        uint64_t seen = 0;
        for (;;) {
            // A frame's draws come a few microseconds apart: waking from sleep would cost more.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            while (m_Generation.load(std::memory_order_acquire) == seen &&
                   std::chrono::steady_clock::now() < until)
                Pause();
            int bands = 0;
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Wake.wait(lock, [&] { return m_Generation.load(std::memory_order_relaxed) != seen; });
                if (m_Stop) return;
                seen = m_Generation.load(std::memory_order_relaxed);
                bands = m_Bands;
            }
            if (index < bands) {
                Band(index);
                m_Pending.fetch_sub(1, std::memory_order_acq_rel);
            }
        }
    }

    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::atomic<uint64_t> m_Generation{0};
    std::atomic<int> m_Pending{0};
    bool m_Stop = false;
    RowBands::BandFn m_Fn = nullptr;
    void* m_Job = nullptr;
    int m_First = 0, m_End = 0, m_Bands = 1;
};

int DefaultThreads() {
    if (const char* env = std::getenv("VANDREL_FILL_THREADS")) return std::clamp(std::atoi(env), 1, 16);
    // Shared out, a frame's draws gained little over one thread (each band sets up every
    // triangle again, and the waits cost as much as the rows), so sharing is asked for.
    return 1;
}

constexpr int64_t kDefaultMinPixels = 64 * 1024;

struct Settings {
    int threads = DefaultThreads();
    int64_t minPixels = kDefaultMinPixels;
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
    const int bands = std::min(s.threads, rows);
    if (bands <= 1 || pixels < s.minPixels) {
        fn(job, firstRow, endRow);
        return;
    }
    if (!s.pool) s.pool = std::make_unique<Pool>(s.threads - 1);
    s.pool->Run(firstRow, endRow, bands, fn, job);
}

}  // namespace engine
