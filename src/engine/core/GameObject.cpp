/*
 * Builds, copies, moves, switches and destroys the nodes of a scene tree. A node is owned by its
 * parent's child list or, as a root, by its scene's root list; with neither, the caller holds it.
 * Activity is cached per node, pushed down the subtree when it changes, and passed to behaviours
 * through RefreshActivity, which may run user code. Instantiate copies the whole tree with waking
 * held back, lets the clone hook run, and only then wakes the copy.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Scene* ActiveScene() {
    Application* app = Application::Current();
    return app ? &app->Scenes().GetActiveScene() : nullptr;
}
}  // namespace

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {
    // The Transform takes slot 0 and keeps it: ReplaceTransform writes that slot, CloneTree copies
    // the other components from index 1, and the destructor frees it last.
    auto t = std::make_unique<Transform>();
    t->m_GameObject = this;
    m_Transform = t.get();
    m_Components.push_back(std::move(t));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* obj = owned.get();
    obj->m_Parent = parentObject;
    obj->m_Scene = parentObject ? parentObject->m_Scene : ActiveScene();
    // A new node has m_ActiveSelf true, so the parent's activity alone decides. Under an inactive
    // parent it starts inactive, and behaviours added to it do not wake yet.
    obj->m_ActiveInHierarchy = parentObject ? parentObject->m_ActiveInHierarchy : true;
    if (parentObject)
        parentObject->m_Children.push_back(std::move(owned));
    else if (obj->m_Scene)
        obj->m_Scene->m_Roots.push_back(std::move(owned));
    else
        owned.release();  // no application: the caller owns it through DestroyImmediate
    return obj;
}

GameObject* GameObject::CreatePrefab(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* obj = owned.get();
    // Stays set on a prefab, so RefreshActivity returns early and its behaviours never get Awake.
    // CloneTree does not copy m_Prefab, so instances are ordinary objects.
    obj->m_Constructing = true;
    obj->m_Prefab = true;
    obj->m_Parent = parent;
    obj->m_ActiveInHierarchy = parent ? parent->m_ActiveInHierarchy && obj->m_ActiveSelf : obj->m_ActiveSelf;
    if (parent)
        parent->m_Children.push_back(std::move(owned));
    else
        owned.release();
    return obj;
}

GameObject::~GameObject() {
    // From here DetachFromOwner returns null, so a handler that destroys or moves this object
    // during its own teardown cannot take ownership a second time.
    m_Destroying = true;
    // Behaviours first, so their OnDisable/OnDestroy still see the children.
    for (size_t i = 0; i < m_Components.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(m_Components[i].get())) b->Teardown();
    while (!m_Children.empty()) {
        // Taken off the list before it is destroyed, so handlers no longer find it among the
        // children. Rechecking the list each round also picks up children that handlers add. The
        // last child goes first.
        std::unique_ptr<GameObject> child = std::move(m_Children.back());
        m_Children.pop_back();
        child.reset();
    }
    // Components that handlers added during teardown are torn down too.
    while (m_Components.size() > 1) {
        std::unique_ptr<Component> c = std::move(m_Components.back());
        m_Components.pop_back();
        // Teardown goes by the live and awake flags, so a behaviour whose flags are still clear
        // from the first pass gets no second OnDisable or OnDestroy.
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->Teardown();
        c.reset();
    }
    m_Components.clear();
    m_Transform = nullptr;
}

Scene* GameObject::GetScene() const {
    return m_Scene;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    ENGINE_GUARD(t != nullptr, return nullptr);
    // Only the exact same type counts as already there; the new transform is then dropped and the
    // current one returned.
    if (typeid(*t) == typeid(*m_Transform)) return m_Transform;
    t->m_GameObject = this;
    // Placement is read while the old transform still exists; the assignment to slot 0 below frees
    // it.
    t->SetLocalRotation(m_Transform->localRotation());
    t->SetLocalScale(m_Transform->localScale());
    t->SetLocalPosition(m_Transform->localPosition());
    // Refs to the old transform read as null from here on, as they would after a destroy.
    m_Transform = t.get();
    m_Components[0] = std::move(t);
    return m_Transform;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    ENGINE_GUARD(component != nullptr, return nullptr);
    Component* c = component.get();
    c->m_GameObject = this;
    // In the list before RefreshActivity, so an Awake that runs at once can already find the
    // component on its object.
    m_Components.push_back(std::move(component));
    Ref<Component> result(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->RefreshActivity();
    return result.Get();  // null when its Awake destroyed it at once
}

void GameObject::RemoveComponent(Component* component) {
    if (component == m_Transform) return;
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [component](auto& c) { return c.get() == component; });
    if (it == m_Components.end()) return;
    // Out of the list before Teardown: handlers cannot look it up or remove it twice, yet its
    // gameObject() still works. It is freed when this function returns.
    std::unique_ptr<Component> owned = std::move(*it);
    m_Components.erase(it);
    if (auto* b = dynamic_cast<Behaviour*>(owned.get())) b->Teardown();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    // A root has no parent to wait for, so it counts as having an active one.
    UpdateHierarchyActivity(m_Parent ? m_Parent->m_ActiveInHierarchy : true);
}

namespace {
// Walks below call user code (Awake, OnEnable, OnDisable) that may move, destroy or add objects
// and components. They walk a snapshot of weak references and visit only what is still alive and
// still in place, so no sibling is skipped and nothing dangles. What a handler adds is brought up
// to date where it is added.
std::vector<Ref<Behaviour>> BehavioursOf(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Behaviour>> out;
    for (auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    return out;
}

std::vector<Ref<GameObject>> ChildrenOf(const std::vector<std::unique_ptr<GameObject>>& children) {
    std::vector<Ref<GameObject>> out;
    out.reserve(children.size());
    for (auto& child : children) out.emplace_back(child.get());
    return out;
}
}  // namespace

void GameObject::UpdateHierarchyActivity(bool parentActive) {
    bool active = parentActive && m_ActiveSelf;
    // Children depend on this cached value, so if it is unchanged the walk can stop. Example:
    // SetActive(true) under an inactive parent gives false && true = false, equal to the cached
    // false; only m_ActiveSelf has changed, and it takes effect when the parent turns active.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    Ref<GameObject> self(this);
    for (auto& ref : BehavioursOf(m_Components)) {
        Behaviour* b = ref.Get();
        if (b && b->gameObject() == this) b->RefreshActivity();
        if (!self) return;
    }
    if (m_Children.empty()) return;
    for (auto& ref : ChildrenOf(m_Children)) {
        GameObject* child = ref.Get();
        // Each child follows this object's state as it is now: a handler may have changed it.
        if (child && child->m_Parent == this) child->UpdateHierarchyActivity(m_ActiveInHierarchy);
        if (!self) return;
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children) child->SetSceneRecursive(scene);
}

// Hands over the owning pointer and leaves m_Parent and m_Scene as they were; the caller sets them
// anew or destroys the object. Null means ownership could not be taken, and callers then do
// nothing.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (m_Destroying) return nullptr;  // a handler of its own teardown moved or destroyed it
    if (m_Parent) return take(m_Parent->m_Children);
    if (m_Scene) return take(m_Scene->m_Roots);
    return std::unique_ptr<GameObject>(this);  // unowned: made without an application
}

void GameObject::Reparent(GameObject* parent, Scene* scene) {
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (!owned) return;
    m_Parent = parent;
    SetSceneRecursive(scene);
    if (parent)
        parent->m_Children.push_back(std::move(owned));
    else if (scene)
        scene->m_Roots.push_back(std::move(owned));
    else
        owned.release();
    // Comes last because it can run user code, which must find the object already linked in its
    // new place. Moving an active object under an inactive parent delivers OnDisable to its live
    // behaviours here.
    UpdateHierarchyActivity(parent ? parent->m_ActiveInHierarchy : true);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    Application* app = Application::Current();
    ENGINE_GUARD(obj != nullptr && app != nullptr, return );
    if (obj->m_Parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + obj->m_Name);
        return;
    }
    Scene* keep = &app->Scenes().GetDontDestroyScene();
    // Skipped when already there, as a second move would only put it at the end of that scene's
    // roots.
    if (obj->m_Scene != keep) obj->Reparent(nullptr, keep);
}

void GameObject::OnDestroyRequested() {
    // Marks the components and the whole subtree, but not this object's own flag. Marked
    // behaviours that are not live are no longer woken by RefreshActivity.
    for (auto& c : m_Components) c->m_DestroyRequested = true;
    for (auto& child : m_Children) {
        child->m_DestroyRequested = true;
        child->OnDestroyRequested();
    }
}

void GameObject::DestroyNow() {
    // The destructor runs only after the object has left its owner's list, so handlers do not meet
    // it there. A null result makes the reset a no-op.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    owned.reset();
}

GameObject* GameObject::CloneTree(const GameObject& original, GameObject* parent, Scene* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(original.m_Name));
    GameObject* clone = owned.get();
    // Set before any component is attached, because AttachComponent calls RefreshActivity, which
    // would otherwise run Awake on a half-built copy.
    clone->m_Constructing = true;
    clone->m_Tag = original.m_Tag;
    clone->m_Layer = original.m_Layer;
    clone->m_ActiveSelf = original.m_ActiveSelf;
    clone->m_Parent = parent;
    clone->m_Scene = scene;
    // An original that was switched off gives a switched-off copy: with an active parent, true &&
    // false = false, so its Awake waits for a later SetActive(true).
    clone->m_ActiveInHierarchy = (parent ? parent->m_ActiveInHierarchy : true) && clone->m_ActiveSelf;
    // The original's transform kind (plain or a subclass) and placement carry over.
    if (auto t = original.m_Transform->CloneComponent()) {
        t->m_GameObject = clone;
        clone->m_Transform = static_cast<Transform*>(t.get());
        clone->m_Components[0] = std::move(t);
    }
    if (parent)
        parent->m_Children.push_back(std::move(owned));
    else if (scene)
        scene->m_Roots.push_back(std::move(owned));
    else
        owned.release();

    for (size_t i = 1; i < original.m_Components.size(); ++i) {
        const Component& c = *original.m_Components[i];
        if (auto copy = c.CloneComponent())
            clone->AttachComponent(std::move(copy));
        else
            Log::Warning(std::string("Instantiate: component ") + c.GetTypeName() + " of " + original.m_Name +
                         " cannot be copied");
    }
    // Child copies keep their plain names; Instantiate adds the suffix to the top one alone.
    for (auto& child : original.m_Children) CloneTree(*child, clone, scene);
    return clone;
}

void GameObject::AwakeTree() {
    m_Constructing = false;
    // Taken first: a child that an Awake moves elsewhere is still part of this copy and must wake.
    std::vector<Ref<GameObject>> children = ChildrenOf(m_Children);
    Ref<GameObject> self(this);
    for (auto& ref : BehavioursOf(m_Components)) {
        // Leaves this loop but not the function: if an Awake destroyed this object, children it
        // had moved elsewhere must still wake. From here on only the local snapshot is used, not
        // members.
        if (!self) break;
        Behaviour* b = ref.Get();
        if (b && b->gameObject() == this) b->RefreshActivity();
    }
    for (auto& ref : children)
        if (GameObject* child = ref.Get(); child && child->m_Constructing) child->AwakeTree();
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    Scene* scene = parentObject ? parentObject->m_Scene : ActiveScene();
    GameObject* clone = CloneTree(original, parentObject, scene);
    clone->m_Name = original.m_Name + "(Clone)";
    // The copy is complete but nothing in it has woken, so references can be redirected before an
    // Awake reads them.
    if (s_CloneHook) s_CloneHook(original, *clone);
    if (parentObject && worldPositionStays) {
        // Set before AwakeTree, so Awake sees the final placement. Example: with an unrotated,
        // unscaled parent at x = 10 and a root original at x = 3, the copy stays at world x = 3
        // (local -7); without this step it keeps local 3 and lands at world 13.
        clone->m_Transform->SetPosition(original.m_Transform->position());
        clone->m_Transform->SetRotation(original.m_Transform->rotation());
    }
    Ref<GameObject> result(clone);
    clone->AwakeTree();
    return result.Get();  // null when an Awake destroyed the copy at once
}

}  // namespace engine
