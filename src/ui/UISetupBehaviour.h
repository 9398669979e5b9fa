#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

// Binds parts of an instantiated layout, found by child path, to values.
class UISetupBehaviour : public engine::Behaviour {
public:
    struct PairString {
        std::string path;
        std::string value;
        FIELDS(path, value)
    };
    struct PairBool {
        std::string path;
        bool value = false;
        FIELDS(path, value)
    };

    virtual void Setup(engine::GameObject* obj) = 0;

protected:
    UISetupBehaviour() = default;
    UISetupBehaviour(const UISetupBehaviour&) = default;
    // The object at `path` below `obj`; logs "Object Not Found : " when there is none.
    static engine::GameObject* Resolve(engine::GameObject* obj, const std::string& path);
    static void ComponentNotFound(const char* typeName);
};

// Each bound button reports its value string to one handler.
class UISetup_Button : public UISetupBehaviour {
    ENGINE_COMPONENT(UISetup_Button)
public:
    UISetup_Button() = default;
    UISetup_Button(const UISetup_Button&) = default;

    std::vector<PairString> pairs;
    std::function<void(const std::string&)> onClick;

    FIELDS(pairs)

    void Setup(engine::GameObject* obj) override;
    // Makes every bound button interactable or not.
    void Interactable(bool flag);

private:
    std::vector<engine::Ref<engine::GameObject>> m_Buttons;
};

class UISetup_Toggle : public UISetupBehaviour {
    ENGINE_COMPONENT(UISetup_Toggle)
public:
    UISetup_Toggle() = default;
    UISetup_Toggle(const UISetup_Toggle&) = default;

    std::vector<PairString> pairs;
    std::function<void(const std::string&)> onClick;

    FIELDS(pairs)

    void Setup(engine::GameObject* obj) override;
};

// Writes the text of a UI text key into each bound text.
class UISetup_Text : public UISetupBehaviour {
    ENGINE_COMPONENT(UISetup_Text)
public:
    UISetup_Text() = default;
    UISetup_Text(const UISetup_Text&) = default;

    std::vector<PairString> pairs;

    FIELDS(pairs)

    void Setup(engine::GameObject* obj) override;
};

class UISetup_Active : public UISetupBehaviour {
    ENGINE_COMPONENT(UISetup_Active)
public:
    UISetup_Active() = default;
    UISetup_Active(const UISetup_Active&) = default;

    std::vector<PairBool> pairs;

    FIELDS(pairs)

    void Setup(engine::GameObject* obj) override;
};
