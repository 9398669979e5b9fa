#include "app/SceneTable.h"

#include "app/CommonServices.h"
#include "battle/scene/BattleScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "events/ArenaBattleSceneController.h"
#include "events/RaidBossBattleSceneController.h"
#include "farm/FarmScene.h"
#include "frame/GlobalMgr.h"
#include "home/HomeScene.h"
#include "quest/scene/QuestScene.h"
#include "title/TitleScenes.h"
#if VANDREL_DEBUG_GUI
#include "devtools/DebugScenes.h"
#endif

namespace {

// Walks the client through scene changes by id until the title flow drives start-up itself.
class SceneWalk : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(SceneWalk)
public:
    explicit SceneWalk(std::vector<int> ids) : m_Ids(std::move(ids)) {}

protected:
    void Start() override { StartRoutine(Walk()); }

private:
    engine::Routine Walk() {
        for (int id : m_Ids) {
            co_await engine::WaitForSeconds{1.0f};
            GlobalMgr::ChangeScene(static_cast<GlobalMgr::eSceneID>(id));
        }
    }
    std::vector<int> m_Ids;
};

}  // namespace

void RegisterScenes(engine::SceneManager& scenes, std::vector<int> walk) {
    const auto& names = GlobalMgr::SceneNameTable();
    for (size_t id = 0; id < names.size(); ++id) {
        // The debug scenes exist in the development build alone.
        if (!build_settings::kDebugGui && id >= static_cast<size_t>(GlobalMgr::eSceneID::DebugMenu)) continue;
        scenes.Register(names[id], nullptr);
    }
#if VANDREL_DEBUG_GUI
    RegisterDebugScenes(scenes);
#endif

    scenes.Register("Boot", [walk](engine::Scene&) {
        // The scene owner lives from the first scene on; a later Boot finds it and destroys the copy.
        engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
        TitleScenes::BuildBoot();
        if (!walk.empty()) {
            // The walk survives its own scene changes.
            engine::GameObject* walker = engine::GameObject::Create("SceneWalk");
            engine::GameObject::DontDestroyOnLoad(walker);
            walker->AddComponent<SceneWalk>(walk);
        }
    });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Title),
                    [](engine::Scene&) { TitleScenes::BuildTitle(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::CharaMake),
                    [](engine::Scene&) { TitleScenes::BuildCharaMake(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Home),
                    [](engine::Scene&) { HomeScene::Build(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Quest),
                    [](engine::Scene&) { QuestScene::Build(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::ArenaBattle),
                    [](engine::Scene&) { ArenaBattleSceneController::Build(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::RaidBossBattle),
                    [](engine::Scene&) { RaidBossBattleSceneController::Build(); });
    scenes.Register(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Farm),
                    [](engine::Scene&) { FarmScene::Build(); });

    // The battle test loop; started on its own it makes the scene owner Boot would have made.
    scenes.Register("Battle", [](engine::Scene&) {
        if (!GlobalMgr::GetInstance()) engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
        InstallCommonServices();
        BattleScene::Build();
    });
}
