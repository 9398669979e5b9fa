#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// A small data holder that lives with the scene: one component on a scene object of its own,
// made on first use; a second one removes its own object.
template <class T>
class HomeSceneDataHolder : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* inst = s_instance.Get()) return inst;
        engine::GameObject::Create(T::StaticTypeName())->template AddComponent<T>();
        return s_instance.Get();
    }
    static bool Exists() { return static_cast<bool>(s_instance); }

protected:
    HomeSceneDataHolder() = default;
    HomeSceneDataHolder(const HomeSceneDataHolder&) = default;

    void Awake() override {
        if (s_instance && s_instance.Get() != static_cast<T*>(this)) {
            engine::Object::Destroy(gameObject());
            return;
        }
        s_instance = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> s_instance;
};
