#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"

// A process-wide component of type T: found in the loaded scenes or created on a new object named
// after T. A second T destroys its whole object at creation. T must declare ENGINE_COMPONENT or
// ENGINE_COMPONENT_NOCOPY (for its name). It does not survive scene loads by itself.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = instance.Get()) return registered;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance = found;
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create(T::StaticTypeName());
        T* created = go->AddComponent<T>();
        instance = created;  // Awake has registered it already; this covers an inactive scene
        return created;
    }
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
        } else if (instance.Get() != self) {
            engine::Object::Destroy(gameObject());
        }
    }
    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }
    // True when this component is the registered one (a duplicate's hooks do nothing more).
    bool IsRegisteredInstance() const { return instance.Get() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> instance;
};
