#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace engine {

SceneManager::SceneManager()
    : m_Active(std::make_unique<Scene>("")), m_DontDestroy(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    m_Builders[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene '" + name + "' is not registered");
        return false;
    }
    m_Pending = name;
    return true;
}

int SceneManager::AddSceneLoaded(LoadedListener listener) {
    int id = m_NextListenerId++;
    m_Loaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(m_Loaded, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::ApplyPendingLoad() {
    if (m_Pending.empty()) return;
    std::string name = std::move(m_Pending);
    m_Pending.clear();

    m_Active->Clear();
    // Fog and ambient light belong to a scene: the next one starts from the defaults, not from
    // whatever the last stage applied (a surviving setting only applies itself again when another
    // is destroyed).
    RenderSettings::Reset();
    m_Active = std::make_unique<Scene>(name);
    if (auto& build = m_Builders[name]) build(*m_Active);

    // Copy: a listener may add or remove listeners.
    auto listeners = m_Loaded;
    for (auto& [id, listener] : listeners) listener(*m_Active);
}

void SceneManager::UnloadAll() {
    m_Pending.clear();
    if (m_Active) m_Active->Clear();
    if (m_DontDestroy) m_DontDestroy->Clear();
}

}  // namespace engine
