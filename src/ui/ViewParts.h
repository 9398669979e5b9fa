#pragma once

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Setters of a view's parts that a template may leave out: a missing part is skipped.
namespace view_parts {

template <class T>
void Show(const engine::Ref<T>& ref, bool visible) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        ref->SetActive(visible);
    else
        ref->gameObject()->SetActive(visible);
}

inline void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace view_parts
