#include "ui/CommonUIController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void CommonUIController::Awake() {
    RegisterUIComponents();
    // A panel added to a ready-made view (no template of its own) takes the view below it.
    if (prefView.empty()) {
        view = gameObject()->GetComponentInChildren<CommonUIView>(true);
        return;
    }
    // The view keeps the placement it has in its template.
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform(), false))
        view = copy->GetComponent<CommonUIView>();
}

void CommonUIController::Open(std::function<void()> onOpen) {
    Play(true, std::move(onOpen));
}

void CommonUIController::Close(std::function<void()> onClose) {
    Play(false, std::move(onClose));
}

void CommonUIController::Play(bool open, std::function<void()> onEnd) {
    CommonUIView* v = view.Get();
    engine::Animator* animator = v ? v->Animator() : nullptr;
    // Without a view there is nothing to wait for; the caller still goes on.
    if (!animator) {
        if (onEnd) onEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        animator, open ? v->openAnimatorStateName : v->closeAnimatorStateName, std::move(onEnd)));
}
