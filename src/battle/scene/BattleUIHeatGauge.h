#pragma once

#include <memory>

#include "battle/scene/BattleUIBar.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The raid boss's heat gauge: a bar and three animator states for normal, heat-up and overheat.
class BattleUIHeatGauge {
public:
    enum class eMode : int { Invalid = -1, OverHeat = 0, Normal = 1, HeatUp = 2 };

    explicit BattleUIHeatGauge(engine::GameObject* gauge);

    void Init(int heat_point, int heat_point_max);
    void SetHeatPoint(int heat_point);
    void Update();

    eMode GetMode() const { return m_Mode; }
    engine::GameObject* GetObject() const { return m_Object.Get(); }
    const BattleUIBar& GetBar() const { return m_UIBarHeatPoint; }

private:
    void UpdateMode();

    engine::Ref<engine::GameObject> m_Object;
    engine::Ref<engine::Animator> m_Animator;
    BattleUIBar m_UIBarHeatPoint;
    int m_HeatPoint = 0;
    int m_HeatPointMax = 0;
    eMode m_Mode = eMode::Invalid;
};
