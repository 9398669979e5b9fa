#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Scenes registered by name with a builder that fills them. A load is requested at any time and
// carried out at the end of the frame: every loaded scene is replaced, objects marked to survive
// are kept, then the scene-loaded listeners run.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return m_Builders.count(name) != 0; }

    // Requests a load; the last request of a frame wins. Returns false for an unknown name.
    bool LoadScene(const std::string& name);
    bool HasPendingLoad() const { return !m_Pending.empty(); }
    const std::string& PendingLoad() const { return m_Pending; }

    Scene& GetActiveScene() { return *m_Active; }
    Scene& GetDontDestroyScene() { return *m_DontDestroy; }

    // Listener ids allow removal.
    int AddSceneLoaded(LoadedListener listener);
    void RemoveSceneLoaded(int id);

    // Carries out a pending load now; the Application calls it at the frame boundary.
    void ApplyPendingLoad();
    // Destroys every object of every scene (application end).
    void UnloadAll();

    template <class F>
    void ForEachScene(F&& f) {
        f(*m_Active);
        f(*m_DontDestroy);
    }

private:
    std::map<std::string, Builder> m_Builders;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_DontDestroy;
    std::string m_Pending;
    std::vector<std::pair<int, LoadedListener>> m_Loaded;
    int m_NextListenerId = 1;
};

}  // namespace engine
