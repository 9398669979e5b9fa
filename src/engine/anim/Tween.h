#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class eEase {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce
};

float Ease(eEase ease, float t);

// Moves, scales, fades or drives a value over time, then calls its completion. A tween on an
// object ends silently when the object is destroyed. Tweens run in the frame's animation step
// on scaled time (unless told to ignore the time scale).
class Tween {
public:
    struct Handle {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
        // Chainable settings of a running tween.
        Handle& OnComplete(std::function<void()> fn);
        Handle& SetDelay(float seconds);
        Handle& SetEase(eEase ease);
        Handle& SetIgnoreTimeScale(bool ignore);
    };

    // Local position (or world position when `local` is false) to `to`.
    static Handle Move(GameObject* target, Vector3 to, float duration, eEase ease = eEase::Linear,
                       bool local = true);
    static Handle Scale(GameObject* target, Vector3 to, float duration, eEase ease = eEase::Linear);
    // Alpha of the object's canvas group, else of its graphic, else of its sprite renderer.
    static Handle Fade(GameObject* target, float to, float duration, eEase ease = eEase::Linear);
    // Calls `update` with values from `from` to `to`; with a target it ends with the target.
    static Handle Value(float from, float to, float duration, std::function<void(float)> update,
                        eEase ease = eEase::Linear, GameObject* target = nullptr);

    // Ends a tween; with complete it jumps to the end value and calls its completion.
    static void Stop(Handle handle, bool complete = false);
    static void StopAll(GameObject* target, bool complete = false);
    static bool IsRunning(Handle handle);
    static size_t RunningCount();
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    static void Clear();
};

}  // namespace engine
