/*
 * Keeps the frame clock in static fields that each Advance call moves one step, while
 * realtimeSinceStartup reads a steady clock that Reset and the time scale leave alone.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
const auto s_StartupClock = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_StartupClock).count();
}

void Time::Reset() {
    s_Time = s_UnscaledTime = 0.0;
    s_DeltaTime = s_UnscaledDeltaTime = 0.0f;
    s_TimeScale = 1.0f;
    s_FrameCount = 0;
}

void Time::Advance(float unscaledDelta) {
    ++s_FrameCount;
    s_UnscaledDeltaTime = unscaledDelta;
    // A scale of 0 freezes s_Time while s_UnscaledTime runs on.
    s_DeltaTime = unscaledDelta * s_TimeScale;
    s_UnscaledTime += unscaledDelta;
    s_Time += s_DeltaTime;
}

}  // namespace engine
