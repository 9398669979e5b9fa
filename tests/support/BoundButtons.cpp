/*
 * Finds a button by the value it is bound to, climbing from the given object to the setup whose
 * pairs hold the button's path.
 */
#include "support/BoundButtons.h"

#include "engine/core/Transform.h"
#include "ui/UISetupBehaviour.h"
#include "ui/UISetupObject.h"

engine::GameObject* BoundButton(engine::GameObject* window, std::string_view value) {
    for (engine::GameObject* go = window; go; go = go->GetParent()) {
        auto* setup = go->GetComponent<UISetupObject>();
        engine::GameObject* layout = setup ? setup->UIObject() : nullptr;
        // An ancestor counts only when its layout is `window` itself, so an enclosing window's
        // button is not returned.
        if (!layout || (go != window && layout != window)) continue;
        for (UISetup_Button* buttons : go->GetComponents<UISetup_Button>())
            for (const UISetupBehaviour::PairString& pair : buttons->pairs)
                if (pair.value == value)
                    if (engine::Transform* t = layout->transform()->Find(pair.path)) return t->gameObject();
        return nullptr;
    }
    return nullptr;
}
