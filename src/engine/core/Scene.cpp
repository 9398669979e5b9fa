#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

void Scene::Clear() {
    // Roots go last first, so that objects made later are torn down before those they may use.
    while (!m_Roots.empty()) {
        std::unique_ptr<GameObject> root = std::move(m_Roots.back());
        m_Roots.pop_back();
        root.reset();
    }
}

}  // namespace engine
