#include "quest/runtime/QuestFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void QuestFader::Awake() {
    m_Image = gameObject()->GetComponent<engine::Image>();
    Apply();
}

void QuestFader::In(float sec) {
    m_State = eState::In;
    m_Sec = std::max(sec, 0.0001f);
    m_Time = 0.0f;
    m_Alpha = 1.0f;
    gameObject()->SetActive(true);
    Apply();
}

void QuestFader::Out(float sec) {
    m_State = eState::Out;
    m_Sec = std::max(sec, 0.0001f);
    m_Time = 0.0f;
    m_Alpha = 0.0f;
    gameObject()->SetActive(true);
    Apply();
}

bool QuestFader::Exec(float dt) {
    if (m_State == eState::Idle) return true;
    m_Time += dt;
    const float t = std::clamp(m_Time / m_Sec, 0.0f, 1.0f);
    m_Alpha = m_State == eState::In ? 1.0f - t : t;
    Apply();
    if (m_Time >= m_Sec) {
        // A cleared cover no longer needs to be drawn; a dark one stays until the scene goes.
        if (m_State == eState::In) gameObject()->SetActive(false);
        m_State = eState::Idle;
    }
    return false;
}

void QuestFader::Apply() {
    if (auto* image = m_Image.Get()) {
        image->color.a = m_Alpha;
        image->raycastTarget = m_Alpha > 0.0f;
    }
}
