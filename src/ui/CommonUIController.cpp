#include "ui/CommonUIController.h"

#include "engine/assets/Template.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void CommonUIController::Awake() {
    RegisterUIComponents();
    // The view keeps the placement it has in its template.
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform(), false))
        view = copy->GetComponent<CommonUIView>();
}

void CommonUIController::Open(std::function<void()> onOpen) {
    if (CommonUIView* v = view.Get())
        StartRoutine(
            UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onOpen)));
}

void CommonUIController::Close(std::function<void()> onClose) {
    if (CommonUIView* v = view.Get())
        StartRoutine(
            UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, std::move(onClose)));
}
