#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The full-screen effect of a skill-boosted action.
class BattleUISkillBoostEffect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUISkillBoostEffect)
public:
    static constexpr float DisplayTime = 1;

    // A new showing reports the earlier one's onHide at once and withdraws its pending hide.
    void Show(const std::string& showAnimationStateName, const std::string& hideAnimationStateName,
              std::function<void()> onHide);
    void Hide();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
    std::string hideAnimationStateName;
    std::function<void()> onHide;
    engine::RoutineHandle m_Routine;
};
