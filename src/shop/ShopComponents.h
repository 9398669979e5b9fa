#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

// Registers the template-named components of the shops; idempotent.
void RegisterShopComponents();

namespace shop_ui {

// A screen object from its template with its controller T, which holds live state and is added
// here rather than copied from the template.
template <class T>
T* Attach(engine::GameObject* go) {
    if (!go) return nullptr;
    T* component = go->GetComponent<T>();
    return component ? component : go->AddComponent<T>();
}

template <class T>
T* Make(const std::string& path, engine::Transform* parent) {
    RegisterShopComponents();
    return Attach<T>(engine::Template::Instantiate(path, parent));
}

}  // namespace shop_ui
