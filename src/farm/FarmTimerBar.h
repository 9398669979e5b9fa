#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/text/TimeSpan.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// A growth timer bar (children "bar_time" and "Text"): the bar fills as the time runs out and the
// text reads the time left. The farm's main menu drives a bar of its own; this one is spare.
class FarmTimerBar : public engine::Behaviour {
    ENGINE_COMPONENT(FarmTimerBar)
public:
    FarmTimerBar() = default;
    FarmTimerBar(const FarmTimerBar& other) : Behaviour(other) {}

    // `total` in minutes; a total of 0 or less shows the bar full.
    void UpdateTimer(engine::TimeSpan left, float total);
    void SetEnable(bool enable);

protected:
    void Awake() override;

private:
    void Bind();

    engine::Ref<engine::RectTransform> m_Bar;
    engine::Ref<engine::Text> m_Text;
    float m_Width = 0.0f;
    bool m_Bound = false;
};
