/*
 * Lets a component borrow the transform and name of its GameObject and leave it; while unattached
 * it yields null, an empty name and no removal.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

const std::string& Component::GetName() const {
    static const std::string s_None;
    return m_GameObject ? m_GameObject->GetName() : s_None;
}

void Component::DestroyNow() {
    if (m_GameObject) m_GameObject->RemoveComponent(this);
}

}  // namespace engine
