#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"

namespace engine {
class Button;
class Toggle;
class Dropdown;
class RectTransform;
}  // namespace engine

// Helpers nearly every screen uses.
class UIUtil {
public:
    // Plays the state from its start and calls onAnimationEnd once it has played through; run it
    // with StartRoutine on the calling component, which kills it when destroyed.
    static engine::Routine PlayAnimationAndWaitEnd(engine::Ref<engine::Animator> animator,
                                                   std::string stateName,
                                                   std::function<void()> onAnimationEnd);
    static bool IsAnimationEnd(const engine::Animator* animator, const std::string& stateName);
    static bool IsAnimationEnd(const engine::Animator* animator);

    static void SetButtonClickListener(engine::Button* button, std::function<void()> call);
    static void SetToggleListener(engine::Toggle* toggle, std::function<void(bool)> call);

    static engine::Vector3 CanvasPositionFromViewportPoint(const engine::RectTransform* canvas,
                                                           engine::Vector3 viewportPoint);
    // Puts the dropdown's list on the lowest layer its camera canvas films, so the opened list shows.
    static void ResetDropdownLayer(engine::Dropdown* dropdown);
    // "hh:mm:ss" of the span from nowTime to endTime; whole days are left out.
    static std::string CreateTimeLimitString(const engine::DateTime& endTime,
                                             const engine::DateTime& nowTime);
};
