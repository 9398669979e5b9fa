#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// The focus flag of a popup: only the top window of a popup stack has it.
class UIFocusObject : public engine::Behaviour {
    ENGINE_COMPONENT(UIFocusObject)
public:
    UIFocusObject() = default;
    UIFocusObject(const UIFocusObject&) = default;

    bool focus = false;

    FIELDS(focus)

    bool Focus() const { return focus; }
    void FocusEnable() { focus = true; }
    void FocusDisable() { focus = false; }
};

// The back-key hook of a popup: answers only while it has focus.
class UIAndroidBackObject : public UIFocusObject {
    ENGINE_COMPONENT(UIAndroidBackObject)
public:
    UIAndroidBackObject() = default;
    UIAndroidBackObject(const UIAndroidBackObject&) = default;

    std::function<void(const std::string&)> androidBackFunc;
    std::string androidBackMsg;

    void SetAndroidBackCallBack(std::function<void(const std::string&)> func, std::string msg) {
        androidBackFunc = std::move(func);
        androidBackMsg = std::move(msg);
    }
    // Calls the hook when this object has focus and the back key went up in this frame.
    void AndroidBack();
};
