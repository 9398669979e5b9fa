#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UIFocusObject.h"

// Instantiates its layout template on creation and lets the set-up components below it bind the
// layout's buttons, texts and visibility.
class UISetupObject : public UIAndroidBackObject {
    ENGINE_COMPONENT(UISetupObject)
public:
    UISetupObject() = default;
    UISetupObject(const UISetupObject& other) : UIAndroidBackObject(other), prefUI(other.prefUI) {}

    std::string prefUI;  // template path

    FIELDS(focus, prefUI)

    engine::GameObject* UIObject() const { return m_UIObj.Get(); }
    void SetOnClick_Button(std::function<void(const std::string&)> handler);
    void SetOnClick_Toggle(std::function<void(const std::string&)> handler);
    void ButtonInteractable(bool flag);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_UIObj;
};

// Registers the UI components of this folder with the template loader (once).
void RegisterUIComponents();
