#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Base of everything that lives in a scene. Each object holds a slot in a registry; a Ref to it
// reads as null once the object is gone, however many other objects still refer to it.
class Object {
public:
    virtual ~Object();

    uint32_t GetInstanceID() const { return m_Slot; }

    // Marks the object for destruction at the end of the frame. Until then it stays readable,
    // but behaviours of a marked object no longer receive updates.
    static void Destroy(Object* obj);
    // Destroys at once. Not for use while the engine walks the object (inside its own handlers).
    static void DestroyImmediate(Object* obj);

    bool IsDestroyRequested() const { return m_DestroyRequested; }

protected:
    Object();
    // A copy is a new object with a slot of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    // Called once by Destroy; a GameObject marks its subtree, a component informs its owner.
    virtual void OnDestroyRequested() {}
    // Deferred destruction; the default deletes the object through its owner.
    virtual void DestroyNow() = 0;

private:
    friend class ObjectRegistry;
    template <class T>
    friend class Ref;
    friend class Application;
    friend class GameObject;

    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
    bool m_DestroyRequested = false;
};

// Slot table behind Ref: slot index plus generation identify one object for the whole run.
class ObjectRegistry {
public:
    static bool IsAlive(uint32_t slot, uint32_t generation) {
        auto& slots = Slots();
        return slot < slots.size() && slots[slot].generation == generation && slots[slot].object != nullptr;
    }
    static size_t LiveCount();

private:
    friend class Object;
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Slots();
    static std::vector<uint32_t>& FreeSlots();
    static void Register(Object& obj);
    static void Unregister(Object& obj);
};

// A weak, generational reference to an engine object. Tests as null after the object is
// destroyed; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) {
            m_Ptr = obj;
            m_Slot = obj->m_Slot;
            m_Generation = obj->m_Generation;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Ptr && ObjectRegistry::IsAlive(m_Slot, m_Generation) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_Ptr = nullptr;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

}  // namespace engine
