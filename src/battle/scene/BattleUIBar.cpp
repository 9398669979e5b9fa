/*
 * Draws a value as a bar width and animates its changes for one second. InitRect comes first,
 * since it measures the full width; Init then sets a value at once, Set starts a change and Update
 * plays it. On a loss the value bar drops at once and the damage trail shrinks after it; on a gain
 * the heal bar jumps ahead and the value bar grows to meet it.
 */
#include "battle/scene/BattleUIBar.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattleUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalMgr.h"

void BattleUIBar::InitRect(engine::RectTransform* p_dying, engine::RectTransform* p_dmg,
                           engine::RectTransform* p_heal, engine::RectTransform* p_val) {
    m_Rect_Dying = p_dying;
    m_Rect_Damage = p_dmg;
    m_Rect_Heal = p_heal;
    m_Rect_Value = p_val;
    // The full width is read before the bar is resized; measuring a shortened bar would make that
    // length the new full.
    if (p_val) {
        engine::Rect r = p_val->rect();
        m_BarWidth = r.width;
        m_BarHeight = r.height;
    }
}

// With a maximum of 100 and a width of 79, 50 gives 39.5, 1 gives 0.79 raised to 1, and 99 gives
// 78.21 cut to 78.
float BattleUIBar::CalcWidth(float vv) const {
    const float m = static_cast<float>(std::max(1, m_Max));
    if (vv <= 0) return 0;
    if (vv >= m) return m_BarWidth;
    // A bar that is neither empty nor full never looks it.
    float w = vv * m_BarWidth / m;
    return std::clamp(w, std::min(1.0f, m_BarWidth), std::max(0.0f, m_BarWidth - 1.0f));
}

void BattleUIBar::SetWidth(engine::RectTransform* rect, float width) const {
    BattleUtil::SetBarWidth(rect, width);
}

void BattleUIBar::SetVisible(engine::RectTransform* rect, bool visible) const {
    if (rect) rect->gameObject()->SetActive(visible);
}

void BattleUIBar::SetDying(bool dying) const {
    if (!m_Rect_Dying) return;
    if (auto* g = m_Rect_Dying->gameObject()->GetComponent<engine::Graphic>()) g->SetEnabled(dying);
}

void BattleUIBar::Init(int val, int val_max) {
    m_Max = std::max(1, val_max);
    m_Value = std::clamp(val, 0, m_Max);
    m_AnimFlag = false;
    m_AnimValue = static_cast<float>(m_Value);
    const float w = CalcWidth(static_cast<float>(m_Value));
    SetWidth(m_Rect_Value.Get(), w);
    SetWidth(m_Rect_Damage.Get(), w);
    SetWidth(m_Rect_Heal.Get(), w);
    SetVisible(m_Rect_Damage.Get(), false);
    SetVisible(m_Rect_Heal.Get(), false);
    // Lit above 0 and below a fifth of the maximum: out of 100, 19 lights it and 20 does not.
    SetDying(m_Value != 0 && static_cast<float>(m_Value) < static_cast<float>(m_Max) * 0.2f);
}

// Expects val within 0 to the maximum, as it is stored as given. A change during an animation
// starts from the previous target: on the way from 100 to 60, Set(40) puts the trail at 60.
void BattleUIBar::Set(int val) {
    if (val == m_Value) return;
    const int old = m_Value;
    m_AnimFlag = true;
    m_AnimValue = static_cast<float>(old);
    m_AnimSec = 0;
    if (val < old) {
        SetWidth(m_Rect_Value.Get(), CalcWidth(static_cast<float>(val)));
        SetWidth(m_Rect_Damage.Get(), CalcWidth(static_cast<float>(old)));
        SetVisible(m_Rect_Damage.Get(), true);
        SetVisible(m_Rect_Heal.Get(), false);
    } else {
        SetWidth(m_Rect_Value.Get(), CalcWidth(static_cast<float>(old)));
        SetVisible(m_Rect_Damage.Get(), false);
        SetWidth(m_Rect_Heal.Get(), CalcWidth(static_cast<float>(val)));
        SetVisible(m_Rect_Heal.Get(), true);
    }
    m_Value = val;
}

void BattleUIBar::Update() {
    if (!m_AnimFlag) return;
    m_AnimSec += GlobalMgr::GetDeltaTime();
    const float target = static_cast<float>(m_Value);
    const float dyingLine = static_cast<float>(std::max(1, m_Max)) * 0.2f;
    if (m_AnimSec < ANIM_SEC) {
        float f = m_AnimSec / ANIM_SEC;
        // The fourth power makes a slow start. It applies to the gap still left: at half time f is
        // 0.0625, so a value at 100 heading for 60 moves to 97.5 in that frame.
        f = f * f * f * f;
        const bool loss = target < m_AnimValue;
        m_AnimValue += (target - m_AnimValue) * f;
        if (loss)
            SetWidth(m_Rect_Damage.Get(), CalcWidth(m_AnimValue));
        else
            SetWidth(m_Rect_Value.Get(), CalcWidth(m_AnimValue));
        SetDying(m_Value != 0 && m_AnimValue < dyingLine);
        return;
    }
    m_AnimFlag = false;
    m_AnimValue = target;
    SetWidth(m_Rect_Value.Get(), CalcWidth(target));
    SetVisible(m_Rect_Damage.Get(), false);
    SetVisible(m_Rect_Heal.Get(), false);
    SetDying(m_Value != 0 && target < dyingLine);
}
