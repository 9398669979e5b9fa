#include "devtools/DebugScenes.h"

#include <algorithm>

#include "app/CommonServices.h"
#include "battle/scene/BattleScene.h"
#include "devtools/DebugArenaBattleSceneController.h"
#include "devtools/DebugRaidBossBattleSceneController.h"
#include "devtools/PaymentDebugUI.h"
#include "devtools/TestController.h"
#include "devtools/TestNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "net/LoginMgr.h"

namespace {

using eSceneID = GlobalMgr::eSceneID;

void MakeSceneOwner(bool services) {
    if (!GlobalMgr::GetInstance()) engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
    if (services) InstallCommonServices();
}

engine::Camera* MakeSceneCamera() {
    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->depth = -1.0f;
    camera->cullingMask = 0;
    camera->backgroundColor = engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    return camera;
}

DebugSceneLinks* MakeLinks(const char* name, std::vector<DebugSceneLinks::Link> links,
                           bool loginFirst = false) {
    MakeSceneCamera();
    auto* go = engine::GameObject::Create(name);
    auto* view = go->AddComponent<DebugSceneLinks>();
    view->links = std::move(links);
    view->loginFirst = loginFirst;
    return view;
}

// A scene of scene data only (`services` false) sends nothing and loads nothing.
void Register(engine::SceneManager& scenes, eSceneID id, std::function<void()> build, bool services = true) {
    scenes.Register(GlobalMgr::GetSceneName(id), [build = std::move(build), services](engine::Scene&) {
        MakeSceneOwner(services);
        build();
    });
}

template <class Controller>
void BuildBattleScene(const char* name) {
    BattleScene::BuildStage();
    engine::Camera* camera = MakeSceneCamera();
    auto* controller = engine::GameObject::Create(name)->AddComponent<Controller>();
    controller->sceneCamera = camera;
}

}  // namespace

void DebugSceneLinks::Start() {
    if (loginFirst && LoginMgr::GetState() != LoginMgr::eState::Completed) LoginMgr::StartLogin();
}

void DebugSceneLinks::OnImmediateGui() {
    if (cover) return;
    const int rows =
        std::max(static_cast<int>(links.size()), kFirstActionRow + static_cast<int>(actions.size()));
    if (!m_Gui.Begin("##DebugSceneLinks", std::max(rows, 1))) return;
    for (size_t i = 0; i < links.size(); ++i) {
        if (m_Gui.Button(0, static_cast<int>(i), links[i].caption.c_str(), 2) && !m_Leaving) {
            m_Leaving = true;
            GlobalMgr::ChangeScene(links[i].scene, false);
        }
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        // Copied: an action may change the list.
        const Action entry = actions[i];
        if (m_Gui.Button(kActionCol, kFirstActionRow + static_cast<int>(i), entry.caption.c_str(), 2) &&
            entry.action)
            entry.action();
    }
    if (loginFirst) {
        const LoginMgr::eState state = LoginMgr::GetState();
        const char* text = state == LoginMgr::eState::Completed ? "Login: done"
                           : state == LoginMgr::eState::Error   ? "Login: failed"
                                                                : "Login: ...";
        m_Gui.Label(2, 0, text, 2);
    }
    m_Gui.End();
}

void RegisterDebugScenes(engine::SceneManager& scenes) {
    Register(scenes, eSceneID::DebugMenu, [] {
        engine::GameObject::Create("DebugMenuScene")->AddComponent<DebugMenuScene>();
        // The test screen of the developer self-tests, beside the links.
        engine::Ref<TestController> tests =
            engine::GameObject::Create("TestController")->AddComponent<TestController>();
        auto run = [tests](void (TestController::*test)()) {
            return [tests, test] {
                if (TestController* t = tests.Get()) (t->*test)();
            };
        };
        DebugSceneLinks* menu = MakeLinks("DebugMenuLinks",
                                          {{"TestNetwork", eSceneID::TestNetwork},
                                           {"AssetBundleViewer", eSceneID::AssetBundleViewer},
                                           {"DebugRaidBossBattle", eSceneID::DebugRaidBossBattle},
                                           {"DebugArenaBattle", eSceneID::DebugArenaBattle},
                                           {"QuestDataPrefabExporter", eSceneID::QuestDataPrefabExporter},
                                           {"Title", eSceneID::Title}},
                                          true);
        menu->actions = {{"TestWaitTaskFinish", run(&TestController::TestWaitTaskFinish)},
                         {"TestDataJson", run(&TestController::TestDataJson)},
                         {"TestPlayerInfo", run(&TestController::TestPlayerInfo)},
                         {"TestJsonDictionary", run(&TestController::TestJsonDictionary)},
                         {"TestBinaryMessage", run(&TestController::TestBinaryMessage)},
                         {"TestCryptTime", run(&TestController::TestCryptTime)},
                         {"PaymentTest", [menu = engine::Ref<DebugSceneLinks>(menu)] {
                              if (DebugSceneLinks* m = menu.Get())
                                  m->cover = PaymentDebugUI::Open()->gameObject();
                          }}};
    });
    Register(scenes, eSceneID::TestNetwork, [] { TestNetwork::Build(); });
    Register(scenes, eSceneID::AssetBundleViewer, [] {
        MakeLinks("AssetBundleViewer", {{"Exit", eSceneID::DebugMenu}});
    });
    Register(scenes, eSceneID::DebugRaidBossBattle, [] {
        BuildBattleScene<DebugRaidBossBattleSceneController>("DebugRaidBossBattleSceneController");
    });
    Register(scenes, eSceneID::DebugArenaBattle,
             [] { BuildBattleScene<DebugArenaBattleSceneController>("DebugArenaBattleSceneController"); });
    Register(
        scenes, eSceneID::QuestDataPrefabExporter,
        [] {
            engine::GameObject::Create("QuestDataPrefabExporter")->AddComponent<QuestDataPrefabExporter>();
            MakeLinks("QuestDataPrefabExporterLinks", {{"Exit", eSceneID::DebugMenu}});
        },
        false);
}
