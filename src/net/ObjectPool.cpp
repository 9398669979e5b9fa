/*
 * Remembers the copies it makes in one list and uses their active flag as the in-use mark.
 * GetObject drops dead references, then takes the first inactive copy or instantiates a new one,
 * and releasing merely deactivates, so the list does not shrink by it.
 */
#include "net/ObjectPool.h"

#include <algorithm>

#include "engine/core/Transform.h"

void ObjectPool::Init(int capacity) {
    m_ObjList.clear();
    // The capacity only reserves room and is no upper limit; a negative one counts as 0.
    m_ObjList.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

engine::GameObject* ObjectPool::GetObject(const engine::GameObject& original, engine::Vector3 position,
                                          engine::Quaternion rotation) {
    // Objects destroyed from outside leave the pool rather than being handed out.
    std::erase_if(m_ObjList, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    for (const auto& ref : m_ObjList) {
        // Not null, because the dead references were erased just before the loop.
        engine::GameObject* obj = ref.Get();
        if (obj->activeInHierarchy()) continue;
        obj->transform()->SetPosition(position);
        obj->transform()->SetRotation(rotation);
        obj->SetActive(true);
        return obj;
    }
    engine::GameObject* obj = engine::GameObject::Instantiate(original);
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    obj->transform()->SetParent(transform(), true);
    m_ObjList.emplace_back(obj);
    return obj;
}

void ObjectPool::ReleaseObject(engine::GameObject* obj) {
    for (const auto& ref : m_ObjList)
        if (ref.Get() == obj && obj) obj->SetActive(false);
}

void ObjectPool::ReleaseObjectAll() {
    for (const auto& ref : m_ObjList)
        if (engine::GameObject* obj = ref.Get()) obj->SetActive(false);
}
