/*
 * Fades the screen to or from black by changing the alpha of one black image. In runs from opaque
 * to clear, Out from clear to opaque. Both only arm the fade: the next Update sets the first
 * alpha, and time is counted from the Update after that. Initialize has to run first, since
 * instance() returns null until a fader exists.
 */
#include "quest/screens/QuestUIEventFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalMgr.h"

engine::Ref<QuestUIEventFader> QuestUIEventFader::s_Inst;

void QuestUIEventFader::Initialize(engine::GameObject* canvas) {
    if (s_Inst.Get()) return;
    engine::GameObject* go =
        engine::GameObject::Create("QuestUIEventFader", canvas ? canvas->transform() : nullptr);
    auto* fader = go->AddComponent<QuestUIEventFader>();
    fader->m_TransCanvas = canvas;
    s_Inst = fader;
}

QuestUIEventFader* QuestUIEventFader::instance() {
    return s_Inst.Get();
}

void QuestUIEventFader::OnDestroy() {
    // The image normally hangs under the canvas, not under this object, so it has to be destroyed
    // separately.
    if (engine::Image* img = m_Img.Get()) engine::Object::Destroy(img->gameObject());
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void QuestUIEventFader::SetupImg() {
    // An image left by an earlier fade is reused, so an In after an Out clears the same black
    // image.
    if (m_Img.Get()) return;
    engine::GameObject* canvas = m_TransCanvas.Get();
    engine::GameObject* go =
        engine::GameObject::Create("QuestUIEventFader_Img", canvas ? canvas->transform() : transform());
    go->transform()->SetAsLastSibling();
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {1, 1};
    auto* img = go->AddComponent<engine::Image>();
    img->color = engine::Color::black;
    m_Img = img;
}

void QuestUIEventFader::Begin(eType type, float sec) {
    SetupImg();
    m_SecTgt = sec;
    m_InvMax = 1.0f / std::max(sec, 0.001f);
    m_Type = type;
    m_Alpha = type == eType::In ? 0.0f : 1.0f;
    // Going back to Init restarts the timing even when a fade is still running, and makes IsEnd
    // false until the new one is done.
    m_State = eState::Init;
}

void QuestUIEventFader::In(float sec) {
    Begin(eType::In, sec);
}

void QuestUIEventFader::Out(float sec) {
    Begin(eType::Out, sec);
}

void QuestUIEventFader::SetAlpha(float alpha) {
    m_Alpha = alpha;
    if (engine::Image* img = m_Img.Get()) img->color.a = alpha;
}

void QuestUIEventFader::SetImg_Start() {
    SetAlpha(m_Type == eType::In ? 1.0f : 0.0f);
}

void QuestUIEventFader::SetImg_Finish() {
    SetAlpha(m_Type == eType::In ? 0.0f : 1.0f);
}

void QuestUIEventFader::Update() {
    if (m_State == eState::Init) {
        // A duration of zero or less jumps to the final alpha in this one Update.
        if (m_SecTgt <= 0.0f) {
            // The image stays, also after a fade in.
            SetImg_Finish();
            m_State = eState::End;
            return;
        }
        SetImg_Start();
        m_CntF = 0.0f;
        m_State = eState::Exec;
        return;
    }
    if (m_State != eState::Exec) return;
    m_CntF += GlobalMgr::GetDeltaTime();
    const float t = std::min(m_InvMax * m_CntF * m_CntF, 1.0f);
    SetAlpha(m_Type == eType::In ? 1.0f - t : t);
    if (m_CntF < m_SecTgt) return;
    SetImg_Finish();
    if (m_Type == eType::In) {
        if (engine::Image* img = m_Img.Get()) engine::Object::Destroy(img->gameObject());
        // Dropping the reference makes the next SetupImg create a new image. After an Out the
        // image is kept, so the screen stays black.
        m_Img = nullptr;
    }
    m_State = eState::End;
}
