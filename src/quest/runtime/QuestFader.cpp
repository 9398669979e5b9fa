#include "quest/runtime/QuestFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void QuestFader::In(float sec) {
    Start(1.0f, 0.0f, sec);
    m_HideAtEnd = true;
}

void QuestFader::Out(float sec) {
    Start(0.0f, 1.0f, sec);
    m_HideAtEnd = false;
}

void QuestFader::Start(float from, float to, float sec) {
    gameObject()->SetActive(true);
    m_From = from;
    m_To = to;
    m_Sec = std::max(sec, 0.001f);
    m_Elapsed = 0.0f;
    m_Running = true;
    m_Alpha = from;
    Apply();
}

bool QuestFader::Exec(float dt) {
    if (!m_Running) return true;
    m_Elapsed += dt;
    const float progress = std::min(m_Elapsed * m_Elapsed / m_Sec, 1.0f);
    m_Alpha = m_From + (m_To - m_From) * progress;
    Apply();
    if (progress >= 1.0f) {
        m_Running = false;
        if (m_HideAtEnd) gameObject()->SetActive(false);
    }
    return false;
}

void QuestFader::Apply() {
    if (auto* g = GetComponent<engine::Graphic>()) g->color.a = m_Alpha;
}
