#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Finds the parts of an instantiated view by name anywhere below its root.
namespace home_view {

engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name);

template <class T>
engine::Ref<T> Part(engine::GameObject* root, std::string_view name) {
    engine::GameObject* go = FindDeep(root, name);
    return go ? engine::Ref<T>(go->GetComponent<T>()) : engine::Ref<T>();
}

inline void SetActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

}  // namespace home_view
