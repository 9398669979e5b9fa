#include "ui/CommonUIController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "ui/UIUtil.h"

namespace {
[[maybe_unused]] const bool s_Registered = [] {
    engine::ComponentRegistry::Register<CommonUIView>();
    engine::ComponentRegistry::Register<CommonUIController>();
    return true;
}();
}  // namespace

void CommonUIController::Awake() {
    if (prefView.empty()) {
        view = gameObject()->GetComponentInChildren<CommonUIView>(true);
        return;
    }
    if (engine::GameObject* obj = engine::Template::Instantiate(prefView, transform(), false))
        view = obj->GetComponent<CommonUIView>();
}

void CommonUIController::Open(std::function<void()> onOpen) {
    CommonUIView* v = view.Get();
    if (!v) {
        if (onOpen) onOpen();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator(), v->openAnimatorStateName, std::move(onOpen)));
}

void CommonUIController::Close(std::function<void()> onClose) {
    CommonUIView* v = view.Get();
    if (!v) {
        if (onClose) onClose();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator(), v->closeAnimatorStateName, std::move(onClose)));
}
