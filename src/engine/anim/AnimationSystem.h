#pragma once

#include "engine/core/Application.h"

namespace engine {

// The animation step of the frame: animators, then tweens, then particle systems.
class AnimationSystem : public FrameSystem {
public:
    void OnAnimate() override;
};

}  // namespace engine
