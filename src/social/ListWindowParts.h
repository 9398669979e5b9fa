#pragma once

#include "engine/core/Object.h"

// One bound part of a list window's binder: its getter and its setter over the member m_Name.
#define LIST_WINDOW_PART(Type, name, Name)  \
    const engine::Ref<Type>& name() const { \
        return m_##Name;                    \
    }                                       \
    void Set##Name(Type* value) {           \
        m_##Name = value;                   \
    }
