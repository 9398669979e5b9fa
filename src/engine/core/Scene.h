#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    const std::vector<std::unique_ptr<GameObject>>& GetRootGameObjects() const { return m_Roots; }
    size_t RootCount() const { return m_Roots.size(); }

    // Destroys every root at once (used when the scene is unloaded).
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

}  // namespace engine
