#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

// A stack of popup windows, each inside its own dark background; only the top one has focus.
class UIPopupWindowStacker : public engine::Behaviour {
    ENGINE_COMPONENT(UIPopupWindowStacker)
public:
    UIPopupWindowStacker() = default;
    UIPopupWindowStacker(const UIPopupWindowStacker& other) : Behaviour(other), prefBG(other.prefBG) {}

    std::string prefBG;  // template path of the background

    FIELDS(prefBG)

    // Instantiates a background below the stacker and the window template below it; returns the
    // window copy (none when either template is missing).
    engine::GameObject* Push(const std::string& windowTemplate);
    void Pop();
    engine::GameObject* Peek() const;
    bool IsEmpty() const { return m_Stack.empty(); }
    size_t Count() const { return m_Stack.size(); }
    void AndroidBack();

private:
    std::vector<engine::Ref<engine::GameObject>> m_Stack;
};

// Plays a popup's closing state and then destroys its background with it.
class UIPopupWindowCloser : public engine::Behaviour {
    ENGINE_COMPONENT(UIPopupWindowCloser)
public:
    UIPopupWindowCloser() = default;
    UIPopupWindowCloser(const UIPopupWindowCloser& other)
        : Behaviour(other), stateNameClose(other.stateNameClose) {}

    std::string stateNameClose;

    FIELDS(stateNameClose)

    void Close(engine::GameObject* parent);
    bool IsClosing() const { return m_IsClose; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::GameObject> m_ObjParent;
    bool m_IsClose = false;
    bool m_Started = false;
};
