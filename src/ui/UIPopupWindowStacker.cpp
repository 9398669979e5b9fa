/*
 * Opens and closes popups as a stack of background objects, each with its window as a child, and
 * moves the focus to whichever is on top. Push builds the pair and takes the focus from the
 * previous top; Pop gives it back. A popup with a UIPopupWindowCloser leaves the stack at once but
 * lives on until its closing state has played, when the closer destroys the background. Without a
 * closer the background is destroyed directly.
 */
#include "ui/UIPopupWindowStacker.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/UIFocusObject.h"
#include "ui/UISetupObject.h"

namespace {

UIFocusObject* FirstFocus(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<UIFocusObject>(true) : nullptr;
}

// The search starts at the parent, so a canvas on the object itself does not count. With none
// above it the result is null and Pop leaves the background where it is.
engine::Transform* NearestCanvas(engine::Transform* from) {
    for (engine::Transform* t = from ? from->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) return t;
    return nullptr;
}

}  // namespace

engine::GameObject* UIPopupWindowStacker::Push(const std::string& windowTemplate) {
    RegisterUIComponents();
    engine::GameObject* bg = engine::Template::Instantiate(prefBG, transform());
    if (!bg) return nullptr;
    engine::GameObject* window = engine::Template::Instantiate(windowTemplate, bg->transform());
    // This must run before the new background is stacked, while back() is still the window being
    // covered.
    if (!m_Stack.empty())
        if (UIFocusObject* f = FirstFocus(m_Stack.back().Get())) f->FocusDisable();
    if (UIFocusObject* f = FirstFocus(bg)) f->FocusEnable();
    m_Stack.emplace_back(bg);
    return window;
}

void UIPopupWindowStacker::Pop() {
    if (m_Stack.empty()) return;
    engine::GameObject* bg = m_Stack.back().Get();
    // Removed before the focus moves, so back() below is the uncovered window and Count no longer
    // includes the closing one.
    m_Stack.pop_back();
    if (!bg) return;
    if (!m_Stack.empty())
        if (UIFocusObject* f = FirstFocus(m_Stack.back().Get())) f->FocusEnable();
    if (auto* closer = bg->GetComponentInChildren<UIPopupWindowCloser>(true)) {
        closer->Close(bg);
        // Out of the stacker, so it no longer counts among its children while it fades.
        if (engine::Transform* canvas = NearestCanvas(bg->transform()))
            bg->transform()->SetParent(canvas, false);
        if (auto* animator = bg->GetComponent<engine::Animator>()) animator->Play("window_black_out");
        // It fades on top of the canvas now: taps go through it to what it uncovers.
        engine::CanvasGroup* group = bg->GetComponent<engine::CanvasGroup>();
        if (!group) group = bg->AddComponent<engine::CanvasGroup>();
        group->blocksRaycasts = false;
        group->interactable = false;
        return;
    }
    engine::Object::Destroy(bg);
}

engine::GameObject* UIPopupWindowStacker::Peek() const {
    return m_Stack.empty() ? nullptr : m_Stack.back().Get();
}

void UIPopupWindowStacker::AndroidBack() {
    if (m_Stack.empty()) return;
    if (engine::GameObject* top = m_Stack.back().Get())
        if (auto* back = top->GetComponentInChildren<UIAndroidBackObject>(true)) back->AndroidBack();
}

// Close can be called before Start has found the animator. It then only records the request, and
// the closing state is played from here.
void UIPopupWindowCloser::Start() {
    m_Started = true;
    m_Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (m_IsClose)
        if (engine::Animator* a = m_Animator.Get()) a->Play(stateNameClose);
}

void UIPopupWindowCloser::Close(engine::GameObject* parent) {
    m_ObjParent = parent;
    m_IsClose = true;
    if (!m_Started) return;
    if (engine::Animator* a = m_Animator.Get()) a->Play(stateNameClose);
}

void UIPopupWindowCloser::Update() {
    if (!m_IsClose) return;
    engine::Animator* a = m_Animator.Get();
    if (a) {
        // Time counts only once the closing state is current, since the previous state may already
        // be past 1. At 0.4 of the closing state this returns; at 1.0 the background goes. Without
        // an animator it goes on the first Update after Close.
        engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        if (!info.IsName(stateNameClose) || info.normalizedTime < 1.0f) return;
    }
    if (engine::GameObject* p = m_ObjParent.Get()) engine::Object::Destroy(p);
    m_IsClose = false;
}
