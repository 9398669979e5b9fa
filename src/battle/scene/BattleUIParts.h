#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/Util.h"

// Look-ups of the HUD's parts inside its templates; a missing root finds nothing.
namespace battle_ui_parts {

// The first object of that name below root, depth first.
inline engine::GameObject* FindIn(engine::GameObject* root, std::string_view name) {
    return root ? Util::FindChild(root, name) : nullptr;
}

// The object at a "/" path below root.
inline engine::GameObject* FindPath(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* FirstIn(engine::GameObject* obj) {
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace battle_ui_parts
