#pragma once

#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

// A gauge with a damage trail and a heal bar. A plain object over rects of a template; its owner
// steps it every frame while it animates.
class BattleUIBar {
public:
    static constexpr float ANIM_SEC = 1.0f;

    void InitRect(engine::RectTransform* p_dying, engine::RectTransform* p_dmg, engine::RectTransform* p_heal,
                  engine::RectTransform* p_val);
    void InitRect(engine::RectTransform* p_val) { InitRect(nullptr, nullptr, nullptr, p_val); }

    void Init(int val, int val_max);
    void Set(int val);
    void Update();
    float CalcWidth(float vv) const;

    int GetValue() const { return m_Value; }
    int GetMax() const { return m_Max; }
    bool IsAnimating() const { return m_AnimFlag; }
    float GetAnimValue() const { return m_AnimValue; }
    float GetBarWidth() const { return m_BarWidth; }

private:
    void SetWidth(engine::RectTransform* rect, float width) const;
    void SetVisible(engine::RectTransform* rect, bool visible) const;
    void SetDying(bool dying) const;

    int m_Value = 0;
    int m_Max = 0;
    bool m_AnimFlag = false;
    float m_AnimValue = 0;
    float m_AnimSec = 0;
    float m_BarWidth = 79;
    float m_BarHeight = 0;
    engine::Ref<engine::RectTransform> m_Rect_Dying;
    engine::Ref<engine::RectTransform> m_Rect_Damage;
    engine::Ref<engine::RectTransform> m_Rect_Heal;
    engine::Ref<engine::RectTransform> m_Rect_Value;
};
