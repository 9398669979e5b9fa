#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Parts of the HUD's templates found by child path; a part a template leaves out is none.
namespace quest_hud {

inline engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* Part(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline void SetActive(engine::GameObject* root, std::string_view path, bool active) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(active);
}

}  // namespace quest_hud
