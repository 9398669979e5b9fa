#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

// Picks how many threads paint the next frame from how long the last frames took. On a busy
// machine a helper that loses its core mid-band keeps the frame waiting, and more threads make the
// frame slower instead of faster: so the count in use is tried against a neighbour now and then
// (half of it, or twice it), a few frames each, and the faster one kept, fewer threads winning a
// tie. More threads are taken only after winning two trials in a row: on a busy machine frame
// times scatter, and a lucky trial must not move the count to where frames are slower. A frame
// whose painter waited long on the helpers tries fewer threads at once.
class FillBackOff {
public:
    static constexpr int kWindow = 8;             // frames weighed on each side of a trial
    static constexpr int kFirstInterval = 32;     // frames between trials after a change
    static constexpr int kLongestInterval = 512;  // and at most, while trials keep failing
    static constexpr int kEarlyFrames = 3;        // a trial this far in that is plainly slower ends
    static constexpr double kPlainlySlower = 1.25;
    static constexpr double kFewerWithin = 1.02;  // fewer threads win unless this much slower
    static constexpr double kMoreBelow = 0.90;    // more threads must be this much faster
    static constexpr double kLongWait = 0.25;     // share of a frame spent waiting on helpers

    explicit FillBackOff(int maxThreads = 1) { SetMax(maxThreads); }

    // The threads the next frame paints on.
    int Threads() const { return m_Trying ? m_Trial : m_Settled; }
    int Max() const { return m_Max; }
    bool Trying() const { return m_Trying; }

    // The most threads allowed (the cores the process may use can change); a trial is dropped.
    void SetMax(int maxThreads) {
        m_Max = std::max(1, maxThreads);
        m_WonBefore = false;
        m_Again = 0;
        if (m_Settled > m_Max || m_Settled < 1) m_Settled = m_Max;
        m_Trying = false;
        m_Count = 0;
        m_Since = 0;
        m_Skip = 1;
    }

    // A frame painted on Threads() took `seconds`, `waitSeconds` of which its painter waited for
    // bands the helpers held.
    void Frame(double seconds, double waitSeconds) {
        // The first frame after a change pays for waking or parking the helpers.
        if (m_Skip > 0) {
            --m_Skip;
            return;
        }
        if (m_Trying) {
            m_TrialTimes[m_TrialCount++] = seconds;
            if (m_TrialCount == kEarlyFrames && PlainlySlower())
                Lose();
            else if (m_TrialCount == kWindow)
                Decide();
            return;
        }
        m_Times[m_Next] = seconds;
        m_Next = (m_Next + 1) % kWindow;
        m_Count = std::min(m_Count + 1, kWindow);
        ++m_Since;
        m_LongWaits = (m_Settled > 1 && waitSeconds > seconds * kLongWait) ? m_LongWaits + 1 : 0;
        if (m_Max <= 1 || m_Count < kWindow) return;
        if (m_LongWaits >= 2)
            Try(Fewer(m_Settled));
        else if (m_Since >= m_Interval)
            Try(m_Again > 0 ? m_Again : Neighbour());
    }

private:
    int Fewer(int n) const { return std::max(1, n / 2); }
    int More(int n) const { return std::min(m_Max, n * 2); }
    int Neighbour() {
        if (m_Settled >= m_Max) return Fewer(m_Settled);
        if (m_Settled <= 1) return More(m_Settled);
        m_UpNext = !m_UpNext;
        return m_UpNext ? More(m_Settled) : Fewer(m_Settled);
    }
    void Try(int threads) {
        if (threads != m_Again) m_WonBefore = false;
        m_Again = 0;
        m_Trying = true;
        m_Trial = threads;
        m_TrialCount = 0;
        m_LongWaits = 0;
        m_Skip = 1;
    }
    static double Median(std::array<double, kWindow> v) {
        std::nth_element(v.begin(), v.begin() + kWindow / 2, v.end());
        return v[kWindow / 2];
    }
    // Every frame of the trial so far slower by far: the rest of it would only cost.
    bool PlainlySlower() const {
        const double now = Median(m_Times);
        for (int i = 0; i < m_TrialCount; ++i)
            if (m_TrialTimes[static_cast<size_t>(i)] <= now * kPlainlySlower) return false;
        return true;
    }
    void Decide() {
        const double now = Median(m_Times), trial = Median(m_TrialTimes);
        const bool won = m_Trial < m_Settled ? trial <= now * kFewerWithin : trial < now * kMoreBelow;
        if (!won) return Lose();
        if (m_Trial > m_Settled && !m_WonBefore) {
            // Once more, soon, before the count rises.
            m_WonBefore = true;
            m_Again = m_Trial;
            m_Interval = kFirstInterval;
            return End();
        }
        m_WonBefore = false;
        m_Settled = m_Trial;
        m_Times = m_TrialTimes;
        m_Interval = kFirstInterval;
        End();
    }
    void Lose() {
        m_WonBefore = false;
        m_Interval = std::min(m_Interval * 2, kLongestInterval);
        End();
    }
    void End() {
        m_Trying = false;
        m_Since = 0;
        m_Skip = 1;
    }
    int m_Max = 1, m_Settled = 1, m_Trial = 1;
    bool m_Trying = false, m_UpNext = false, m_WonBefore = false;
    int m_Again = 0;  // the count a first won trial of more threads tries again
    std::array<double, kWindow> m_Times{};
    std::array<double, kWindow> m_TrialTimes{};
    int m_Next = 0, m_Count = 0, m_Since = 0, m_Interval = kFirstInterval, m_Skip = 1, m_LongWaits = 0;
    int m_TrialCount = 0;
};

}  // namespace engine
