/*
 * Keeps the slot table that lets a Ref notice its object is gone, and runs the two ways of
 * destroying an object. Constructors take a slot and the destructor gives it back. Destroy defers
 * the work to the running Application's queue, or does it at once when there is none.
 */
#include "engine/core/Object.h"

#include "engine/core/Application.h"

namespace engine {

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Slots() {
    static std::vector<Entry> s_Slots(1);  // slot 0 is never used, so a default Ref is null
    return s_Slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> s_Free;
    return s_Free;
}

size_t ObjectRegistry::LiveCount() {
    // Slot 0 is not counted: 5 entries with 1 free slot mean 3 live objects.
    return Slots().size() - 1 - FreeSlots().size();
}

void ObjectRegistry::Register(Object& obj) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].object = &obj;
    obj.m_Slot = slot;
    obj.m_Generation = slots[slot].generation;
}

void ObjectRegistry::Unregister(Object& obj) {
    auto& entry = Slots()[obj.m_Slot];
    entry.object = nullptr;
    // A reused slot must not revive old references: a Ref holding slot 5, generation 1 fails once
    // the entry moves to generation 2.
    ++entry.generation;
    FreeSlots().push_back(obj.m_Slot);
}

Object::Object() {
    ObjectRegistry::Register(*this);
}

Object::Object(const Object&) {
    ObjectRegistry::Register(*this);
}

Object::~Object() {
    ObjectRegistry::Unregister(*this);
}

void Object::Destroy(Object* obj) {
    if (!obj || obj->m_DestroyRequested) return;
    // Set before the handler runs, so a nested Destroy on the same object returns at once.
    obj->m_DestroyRequested = true;
    obj->OnDestroyRequested();
    if (auto* app = Application::Current()) {
        app->QueueDestroy(obj);
    } else {
        obj->DestroyNow();
    }
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    // An object already marked by Destroy is not notified a second time, but is still destroyed
    // now.
    if (!obj->m_DestroyRequested) {
        obj->m_DestroyRequested = true;
        obj->OnDestroyRequested();
    }
    obj->DestroyNow();
}

}  // namespace engine
