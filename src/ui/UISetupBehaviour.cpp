/*
 * Connects the children of an instantiated layout to configured values. Each Setup walks its list
 * of pairs, finds the child by path through Resolve, and then adds a listener, writes a text or
 * switches the object on or off. A missing child or component is logged and its pair skipped, so
 * the remaining pairs still take effect.
 */
#include "ui/UISetupBehaviour.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "ui/UIFocusObject.h"

// A null obj takes the same route as an unknown path: a warning and a null result, which callers
// must test.
engine::GameObject* UISetupBehaviour::Resolve(engine::GameObject* obj, const std::string& path) {
    engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    if (!t) {
        Debug::LogWarning("Object Not Found : " + path);
        return nullptr;
    }
    return t->gameObject();
}

void UISetupBehaviour::ComponentNotFound(const char* typeName) {
    Debug::LogWarning(std::string("Component Not Found : ") + typeName);
}

void UISetup_Button::Setup(engine::GameObject* obj) {
    m_Buttons.clear();
    for (const PairString& pair : pairs) {
        engine::GameObject* go = Resolve(obj, pair.path);
        if (!go) continue;
        auto* button = go->GetComponent<engine::Button>();
        if (!button) {
            ComponentNotFound(engine::Button::StaticTypeName());
            continue;
        }
        // Copied into the listener, which outlives this loop and must not refer to the pair.
        std::string value = pair.value;
        button->onClick.AddListener(engine::IfAlive(this, [value](UISetup_Button& s) {
            // The handler is looked up at click time, so onClick may be assigned or replaced after
            // Setup has run. Until then clicks do nothing.
            if (!s.onClick) return;
            auto handler = s.onClick;  // the handler may replace itself
            handler(value);
        }));
        m_Buttons.emplace_back(go);
    }
}

void UISetup_Button::Interactable(bool flag) {
    // The references do not keep buttons alive, so one destroyed since Setup is skipped.
    for (auto& ref : m_Buttons)
        if (engine::GameObject* go = ref.Get())
            if (auto* button = go->GetComponent<engine::Button>()) button->interactable = flag;
}

void UISetup_Toggle::Setup(engine::GameObject* obj) {
    for (const PairString& pair : pairs) {
        engine::GameObject* go = Resolve(obj, pair.path);
        if (!go) continue;
        auto* toggle = go->GetComponent<engine::Toggle>();
        if (!toggle) {
            ComponentNotFound(engine::Toggle::StaticTypeName());
            continue;
        }
        std::string value = pair.value;
        // The new on/off state is dropped: the handler gets the same value string whether the
        // toggle went on or off.
        toggle->onValueChanged.AddListener(engine::IfAlive(this, [value](UISetup_Toggle& s, bool) {
            if (!s.onClick) return;
            auto handler = s.onClick;
            handler(value);
        }));
    }
}

void UISetup_Text::Setup(engine::GameObject* obj) {
    for (const PairString& pair : pairs) {
        engine::GameObject* go = Resolve(obj, pair.path);
        if (!go) continue;
        auto* text = go->GetComponent<engine::Text>();
        if (!text) {
            ComponentNotFound(engine::Text::StaticTypeName());
            continue;
        }
        // The text is looked up once, here; pair.value is the key, not the wording shown.
        text->text = TextManager::GetText(pair.value);
    }
}

void UISetup_Active::Setup(engine::GameObject* obj) {
    for (const PairBool& pair : pairs)
        if (engine::GameObject* go = Resolve(obj, pair.path)) go->SetActive(pair.value);
}
