/*
 * Builds a layout from a template and lets the set-up components bind it, then forwards handlers
 * and the interactable state to them.
 */
#include "ui/UISetupObject.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "ui/UISetupBehaviour.h"

void UIAndroidBackObject::AndroidBack() {
    // Acts only in a frame where Escape is released, so it has to be polled each frame rather than
    // called once.
    if (focus && engine::Input::GetKeyUp(engine::eKeyCode::Escape) && androidBackFunc)
        androidBackFunc(androidBackMsg);
}

void UISetupObject::Awake() {
    if (prefUI.empty()) return;
    m_UIObj = engine::Template::Instantiate(prefUI, transform());
    engine::GameObject* ui = m_UIObj.Get();
    if (!ui) return;
    std::vector<UISetupBehaviour*> setups;
    // Collected after the layout is instantiated below this object, so set-up components inside
    // the layout are found too. All resolve their paths from the layout root.
    gameObject()->GetComponentsInChildren(setups, true);
    for (UISetupBehaviour* s : setups) s->Setup(ui);
}

void UISetupObject::SetOnClick_Button(std::function<void(const std::string&)> handler) {
    if (auto* b = gameObject()->GetComponent<UISetup_Button>()) b->onClick = std::move(handler);
}

void UISetupObject::SetOnClick_Toggle(std::function<void(const std::string&)> handler) {
    if (auto* t = gameObject()->GetComponent<UISetup_Toggle>()) t->onClick = std::move(handler);
}

void UISetupObject::ButtonInteractable(bool flag) {
    std::vector<UISetup_Button*> buttons;
    gameObject()->GetComponentsInChildren(buttons, true);
    for (UISetup_Button* b : buttons) b->Interactable(flag);
}
