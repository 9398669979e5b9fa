/*
 * Fades by writing an alpha into the colour of a Graphic, a mesh material, or both. In and Out set
 * the start through Begin, and the owner then calls Exec each frame until it returns true.
 */
#include "quest/runtime/QuestFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

engine::GameObject* QuestFader::Child() const {
    if (engine::GameObject* c = child.Get()) return c;
    return gameObject();
}

void QuestFader::Awake() {
    // The mesh's material becomes this fader's own, so faders made from one template differ.
    if (auto* renderer = Child()->GetComponent<engine::MeshRenderer>(); renderer && renderer->material)
        renderer->material = std::make_shared<engine::Material>(*renderer->material);
    SetColor({0.0f, 0.0f, 0.0f, 0.0f});
}

engine::Color QuestFader::GetColor() const {
    engine::GameObject* c = Child();
    // The Graphic is asked first when both exist, while SetColor writes to both.
    if (auto* g = c->GetComponent<engine::Graphic>()) return g->color;
    if (auto* r = c->GetComponent<engine::MeshRenderer>(); r && r->material) return r->material->color;
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void QuestFader::SetColor(engine::Color col) {
    engine::GameObject* c = Child();
    if (auto* g = c->GetComponent<engine::Graphic>()) g->color = col;
    if (auto* r = c->GetComponent<engine::MeshRenderer>(); r && r->material) r->material->color = col;
}

void QuestFader::SetAlpha(float a) {
    engine::Color col = GetColor();
    col.a = a;
    SetColor(col);
}

void QuestFader::Begin(State state, float sec, float alpha) {
    Child()->SetActive(true);
    m_State = state;
    m_Cnt = 0.0f;
    // A length of 0 or less counts as 0.001, so the division stays finite.
    m_InvMax = 1.0f / std::max(sec, 0.001f);
    SetAlpha(alpha);
}

void QuestFader::In(float sec) {
    Begin(State::In, sec, 1.0f);
}

void QuestFader::Out(float sec) {
    Begin(State::Out, sec, 0.0f);
}

bool QuestFader::Exec(float dt) {
    if (m_State == State::None) return true;
    m_Cnt += dt;
    // With sec 0.25 the factor is 4: p is 4 * 0.0625 = 0.25 after 0.25 s and 1 after 0.5 s.
    const float p = m_InvMax * m_Cnt * m_Cnt;
    const float clamped = std::clamp(p, 0.0f, 1.0f);
    SetAlpha(m_State == State::Out ? clamped : 1.0f - clamped);
    if (p >= 1.0f) {
        // A finished Out leaves the child active, so it goes on covering the screen.
        if (m_State == State::In) Child()->SetActive(false);
        m_State = State::None;
    }
    return false;
}
