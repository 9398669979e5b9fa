#include "ui/UIController.h"

#include "engine/core/Transform.h"
#include "ui/UICommonMessageWindow.h"

void UIController::Awake() {
    if (instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::GameObject* win = engine::GameObject::Create("MsgWindowUI", transform());
    win->AddComponent<UICommonMessageWindow>();
    m_MsgWin = win;
}

void UIController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::GameObject* UIController::GetMsgWinObject() {
    UIController* self = instance.Get();
    return self ? self->m_MsgWin.Get() : nullptr;
}
