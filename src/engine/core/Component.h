#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part attached to a GameObject. The GameObject owns it.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_GameObject; }
    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& GetName() const;

    // Type name used in logs and, later, by templates.
    virtual const char* GetTypeName() const { return "Component"; }

    // A copy of this component for Instantiate; components that cannot be copied return none
    // and are left out of the clone (with a warning).
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    template <class T>
    T* GetComponent() const;

    // The kinds that the interface walks ask of every component of every node each frame,
    // answered without a cast.
    enum eRole : unsigned char {
        kRoleGraphic = 1,
        kRoleCanvasGroup = 2,
        kRoleMask = 4,
        kRoleRectTransform = 8,
        kRoleLayoutGroup = 16,
        kRoleLayoutElement = 32
    };
    bool HasRole(eRole role) const { return (m_Roles & role) != 0; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), m_Roles(other.m_Roles) {}
    void AddRole(eRole role) { m_Roles = static_cast<unsigned char>(m_Roles | role); }

    void OnDestroyRequested() override {}
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* m_GameObject = nullptr;
    unsigned char m_Roles = 0;
};

}  // namespace engine

// Gives a component class its type name and a copy for Instantiate (the class must be copyable).
#define ENGINE_COMPONENT(Type)                                           \
public:                                                                  \
    static const char* StaticTypeName() {                                \
        return #Type;                                                    \
    }                                                                    \
    const char* GetTypeName() const override {                           \
        return #Type;                                                    \
    }                                                                    \
    std::unique_ptr<engine::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                            \
    }                                                                    \
                                                                         \
private:

// Type name only, for components that hold state which must not be copied.
#define ENGINE_COMPONENT_NOCOPY(Type)          \
public:                                        \
    static const char* StaticTypeName() {      \
        return #Type;                          \
    }                                          \
    const char* GetTypeName() const override { \
        return #Type;                          \
    }                                          \
                                               \
private:
