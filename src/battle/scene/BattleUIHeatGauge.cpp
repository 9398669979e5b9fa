/*
 * Shows heat points as a bar plus one of three animator states. Init sets both at once. After
 * that, a positive SetHeatPoint only moves the bar, and Update chooses the state when the bar
 * comes to rest, so the owner has to keep calling Update.
 */
#include "battle/scene/BattleUIHeatGauge.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

BattleUIHeatGauge::BattleUIHeatGauge(engine::GameObject* gauge) {
    m_Object = gauge;
    if (!gauge) return;
    m_Animator = gauge->GetComponentInChildren<engine::Animator>(true);
    if (m_Animator) m_Animator->SetEnabled(false);
    if (engine::Transform* bar = gauge->transform()->Find("bar/bar"))
        m_UIBarHeatPoint.InitRect(dynamic_cast<engine::RectTransform*>(bar));
}

void BattleUIHeatGauge::Init(int heat_point, int heat_point_max) {
    if (m_Animator) m_Animator->SetEnabled(true);
    m_HeatPoint = heat_point;
    m_HeatPointMax = heat_point_max;
    // The bar can't show less than empty, so a negative value is drawn as 0 while m_HeatPoint
    // keeps the sign for UpdateMode.
    m_UIBarHeatPoint.Init(std::max(0, heat_point), heat_point_max);
    UpdateMode();
}

void BattleUIHeatGauge::SetHeatPoint(int heat_point) {
    m_HeatPoint = heat_point;
    if (heat_point > 0) {
        m_UIBarHeatPoint.Set(heat_point);
    } else {
        // At zero or below there is no movement to wait for, so the state is settled here.
        m_UIBarHeatPoint.Init(0, m_HeatPointMax);
        UpdateMode();
    }
}

void BattleUIHeatGauge::Update() {
    const bool was = m_UIBarHeatPoint.IsAnimating();
    m_UIBarHeatPoint.Update();
    // Acts only on the step from moving to resting, not on every idle frame.
    if (was && !m_UIBarHeatPoint.IsAnimating()) UpdateMode();
}

void BattleUIHeatGauge::UpdateMode() {
    // With a maximum of 100, 100 gives HeatUp, -1 gives OverHeat, and 0 or 40 gives Normal.
    eMode mode = m_HeatPoint == m_HeatPointMax ? eMode::HeatUp
                 : m_HeatPoint < 0             ? eMode::OverHeat
                                               : eMode::Normal;
    // Playing the current state again would restart its clip from the beginning. m_Mode starts as
    // Invalid, so the first call gets through.
    if (mode == m_Mode) return;
    m_Mode = mode;
    if (!m_Animator) return;
    switch (mode) {
        case eMode::HeatUp:
            m_Animator->Play("battle_raidboss_heat_up", 0, 0.0f);
            break;
        case eMode::OverHeat:
            m_Animator->Play("battle_raidboss_overheat", 0, 0.0f);
            break;
        default:
            m_Animator->Play("battle_raidboss_normal", 0, 0.0f);
            break;
    }
}
