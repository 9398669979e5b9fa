/*
 * Draws a countdown as a bar that fills up as time runs out, with the remaining time as text
 * beside it.
 */
#include "farm/FarmTimerBar.h"

#include <algorithm>

#include "battle/engine/BattleUtil.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FarmTimerBar::Awake() {
    Bind();
}

// The full width is the bar's as laid out, read once.
void FarmTimerBar::Bind() {
    // Reading the width again after UpdateTimer has resized the bar would take the shortened width
    // as the full one.
    if (m_Bound) return;
    m_Bound = true;
    if (engine::Transform* bar = transform()->Find("bar_time")) {
        m_Bar = bar->gameObject()->GetComponent<engine::RectTransform>();
        if (engine::RectTransform* rect = m_Bar.Get()) m_Width = rect->rect().width;
    }
    if (engine::Transform* text = transform()->Find("Text"))
        m_Text = text->gameObject()->GetComponent<engine::Text>();
}

void FarmTimerBar::UpdateTimer(engine::TimeSpan left, float total) {
    Bind();
    // The total is in minutes: with 15 of 60 left, the bar is at 0.75 of its width. A total of
    // zero or less gives a full bar.
    const float rate =
        total > 0.0f ? std::clamp(1.0f - static_cast<float>(left.TotalMinutes()) / total, 0.0f, 1.0f) : 1.0f;
    BattleUtil::SetBarWidth(m_Bar.Get(), m_Width * rate);
    if (engine::Text* text = m_Text.Get())
        text->text = engine::Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

void FarmTimerBar::SetEnable(bool enable) {
    gameObject()->SetActive(enable);
}
