#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Wraps a callback so that it runs only while its owner lives. Replies, clicks and delayed calls
// often arrive after the screen that asked for them is gone; the owner is held as a Ref, so such a
// late call does nothing instead of touching a destroyed object.
//
//     button->onClick.AddListener(engine::IfAlive(this, &Screen::OnClick));
//     web->StartAccess(engine::IfAlive(this, [](Screen& s) { s.OnReply(); }));
//
// A callback with a result answers a value-initialised one once its owner is gone.
template <class T, class F>
auto IfAlive(T* owner, F body) {
    return [ref = Ref<T>(owner), body = std::move(body)](auto&&... args) {
        T* self = ref.Get();
        if constexpr (std::is_member_function_pointer_v<F>) {
            using R = decltype((self->*body)(std::forward<decltype(args)>(args)...));
            if (!self) return R();
            return (self->*body)(std::forward<decltype(args)>(args)...);
        } else {
            using R = decltype(body(*self, std::forward<decltype(args)>(args)...));
            if (!self) return R();
            return body(*self, std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
