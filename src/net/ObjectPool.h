#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Reusable copies of one template: released objects are deactivated and handed out again.
class ObjectPool : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ObjectPool)
public:
    void Init(int capacity);
    // The first inactive object of the pool moved to position and rotation and activated; a new
    // copy of the template under the pool when every object is in use.
    engine::GameObject* GetObject(const engine::GameObject& original, engine::Vector3 position,
                                  engine::Quaternion rotation);
    void ReleaseObject(engine::GameObject* obj);
    void ReleaseObjectAll();

    size_t Count() const { return m_ObjList.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> m_ObjList;
};
