#pragma once

#include <cstdint>

namespace engine {

// Frame time, advanced by the Application once per frame.
class Time {
public:
    static float time() { return static_cast<float>(s_Time); }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static float deltaTime() { return s_DeltaTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t frameCount() { return s_FrameCount; }
    // Real seconds since the application started, whatever the clock mode.
    static double realtimeSinceStartup();

    // Longest frame step in real-time mode, so a stall does not jump the game ahead.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Application;
    static void Reset();
    static void Advance(float unscaledDelta);

    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline float s_TimeScale = 1.0f;
    static inline int64_t s_FrameCount = 0;
};

}  // namespace engine
