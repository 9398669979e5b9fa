#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "ui/UIUtil.h"

namespace summon_ui {

// Plays a view's opening or closing state and then runs onEnd; a view without an animator ends at
// once, where waiting on it would never end.
inline void PlayViewAnimation(engine::Behaviour& owner, engine::Ref<engine::Animator> animator,
                              const std::string& state, std::function<void()> onEnd) {
    if (!animator) {
        if (onEnd) onEnd();
        return;
    }
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(std::move(animator), state, std::move(onEnd)));
}

}  // namespace summon_ui
