#pragma once

#include <chrono>

namespace engine {

// Work that goes on in the frame loop's pause on the real clock (the transfers), registered while
// it has something to do. Main thread only.
class FrameIdleWork {
public:
    virtual ~FrameIdleWork() = default;
    // Returns by `until`.
    virtual void OnIdle(std::chrono::steady_clock::time_point until) = 0;
};

void AddIdleWork(FrameIdleWork* work);
void RemoveIdleWork(FrameIdleWork* work);

// The pause between two frames until `until`: the registered work runs, the rest is slept.
void IdleUntil(std::chrono::steady_clock::time_point until);

}  // namespace engine
