#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"

// A service that lives on a scene object: the one component of type T, found in the loaded scenes
// or made on a new object named after T on first use. A second T destroys its whole object at
// creation. T declares ENGINE_COMPONENT or ENGINE_COMPONENT_NOCOPY (for its name). It does not
// survive scene loads by itself; a T that must asks for it in its Awake. T's own Awake and
// OnDestroy call these first.
//
// Run-long state belongs in the registry (frame/ServiceRegistry.h); this holds only a weak handle
// to the scene's object, which reads as none once the object is gone.
template <class T>
class SceneService : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* registered = s_Instance.Get()) return registered;
        if (T* found = engine::FindObjectOfType<T>()) {
            s_Instance = found;
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create(T::StaticTypeName());
        T* created = go->template AddComponent<T>();
        s_Instance = created;  // Awake has registered it already; this covers an inactive scene
        return created;
    }
    static bool Exists() { return static_cast<bool>(s_Instance); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!s_Instance) {
            s_Instance = self;
        } else if (s_Instance.Get() != self) {
            engine::Object::Destroy(gameObject());
        }
    }
    void OnDestroy() override {
        if (s_Instance.Get() == static_cast<T*>(this)) s_Instance = nullptr;
    }
    // True when this component is the registered one (a duplicate's hooks do nothing more).
    bool IsRegisteredInstance() const { return s_Instance.Get() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> s_Instance;
};
