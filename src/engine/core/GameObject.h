#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Transform;

// A named node of a scene. It owns its Transform, its other components and its children.
class GameObject final : public Object {
public:
    // A new root object in the active scene (or under `parent`). Use Create rather than new.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // Copies `original` and its subtree with every copyable component. The clone is named
    // original's name + "(Clone)". With a parent it is attached there, keeping its local
    // placement (worldPositionStays false) or its world placement. Awake of the whole copy has
    // run when this returns.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    // An object outside every scene whose components never wake: the loaded form of a template,
    // which Instantiate copies. With a parent it is attached there; a root is owned by the caller
    // (delete it, or hold it in a std::unique_ptr).
    static GameObject* CreatePrefab(std::string name, GameObject* parent = nullptr);
    bool IsPrefab() const { return m_Prefab; }

    // Called by Instantiate between copying and Awake, so reference fields that point into the
    // original's subtree can be moved to the copy (the component registry installs it).
    using CloneHook = void (*)(const GameObject& original, GameObject& clone);
    static void SetCloneHook(CloneHook hook) { s_CloneHook = hook; }

    ~GameObject() override;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    Transform* transform() const { return m_Transform; }
    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const;

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // A Transform subclass (RectTransform) takes the place of the object's transform, keeping
    // its placement; any other component is added.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>)
            return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
        else
            return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : m_Children) child->GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }
    GameObject* GetParent() const { return m_Parent; }

    // Marks a root object to survive scene loads (a child survives with its root).
    static void DontDestroyOnLoad(GameObject* obj);

protected:
    void OnDestroyRequested() override;
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class SceneManager;
    friend class Behaviour;

    explicit GameObject(std::string name);

    // Moves ownership of this object under `parent` (or to the roots of `scene`).
    void Reparent(GameObject* parent, Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void RemoveComponent(Component* component);
    void UpdateHierarchyActivity(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    static GameObject* CloneTree(const GameObject& original, GameObject* parent, Scene* scene);
    void AwakeTree();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Constructing = false;  // Awake waits until a clone is complete
    bool m_Prefab = false;
    bool m_Destroying = false;  // its destructor runs
    static inline CloneHook s_CloneHook = nullptr;
    Transform* m_Transform = nullptr;
    GameObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the Transform
    std::vector<std::unique_ptr<GameObject>> m_Children;
};

template <class T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
