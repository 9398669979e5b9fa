/*
 * Registers the developer scenes, each with a function that builds its objects in code when the
 * scene is loaded. Register makes sure of the scene owner and then builds; RegisterViewer first
 * places a DebugClientReady, which holds the build back until file versions and server check are
 * ready. DebugSceneLinks is the menu drawn over these scenes: its links change scene through
 * GlobalMgr, its actions run functions. The debug menu leads to the asset viewer, whose actions
 * load the viewers by name, and their Exit leads back to it.
 */
#include "devtools/DebugScenes.h"

#include <algorithm>

#include "app/CommonServices.h"
#include "battle/scene/BattleScene.h"
#include "devtools/AvatarViewer.h"
#include "devtools/BattleViewDebug.h"
#include "devtools/DebugArenaBattleSceneController.h"
#include "devtools/DebugRaidBossBattleSceneController.h"
#include "devtools/MapViewer.h"
#include "devtools/MonsterViewer.h"
#include "devtools/PaymentDebugUI.h"
#include "devtools/QuestRTViewer.h"
#include "devtools/TestController.h"
#include "devtools/TestNetwork.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/ServerCheck.h"
#include "quest/runtime/QuestCamera.h"
#include "ui/ModelFactory.h"

namespace {

using eSceneID = GlobalMgr::eSceneID;

// GlobalMgr is created only when there is none, so going from scene to scene doesn't add a second
// one. The services are installed on each load that asks for them, so that call has to bear
// repeating.
void MakeSceneOwner(bool services) {
    if (!GlobalMgr::GetInstance()) engine::GameObject::Create("GlobalMgr")->AddComponent<GlobalMgr>();
    if (services) InstallCommonServices();
}

engine::Camera* MakeSceneCamera() {
    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->depth = -1.0f;
    // With an empty mask the camera draws no objects: it just fills the screen with the background
    // colour behind the GUI.
    camera->cullingMask = 0;
    camera->backgroundColor = engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    return camera;
}

// Brings its own camera, so it suits scenes that have no other; BuildViewerExit adds the links by
// hand because the viewers set up their own.
DebugSceneLinks* MakeLinks(const char* name, std::vector<DebugSceneLinks::Link> links,
                           bool loginFirst = false) {
    MakeSceneCamera();
    auto* go = engine::GameObject::Create(name);
    auto* view = go->AddComponent<DebugSceneLinks>();
    view->links = std::move(links);
    // Start reads this, so it has to be set before Start runs.
    view->loginFirst = loginFirst;
    return view;
}

// A scene of scene data only (`services` false) sends nothing and loads nothing.
void Register(engine::SceneManager& scenes, eSceneID id, std::function<void()> build, bool services = true) {
    // The function is kept for the life of the registration and runs on each load, so a builder
    // must not use up what it captured. The owner comes first, so builders can count on GlobalMgr
    // being there.
    scenes.Register(GlobalMgr::GetSceneName(id), [build = std::move(build), services](engine::Scene&) {
        MakeSceneOwner(services);
        build();
    });
}

// The angles are in degrees, and at zero the camera looks along +z: a camera at z = -5.5 needs no
// turn to face the origin, one at z = 5 needs 180 about y.
engine::Camera* MakePerspectiveCamera(const char* name, engine::Vector3 position, engine::Vector3 euler) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    return camera;
}

// The development viewers, each a scene of its own reached from the asset viewer (12); their
// Exit leads back there.
void BuildViewerExit() {
    auto* go = engine::GameObject::Create("ViewerExit");
    go->AddComponent<DebugSceneLinks>()->links = {{"Exit", eSceneID::AssetBundleViewer}};
}

// Tilted down by 20 degrees from 1.6 up and 5 away, the view's centre line meets the model's axis
// at 1.6 - 1.82, about 0.2 below the origin.
void BuildMonsterViewer() {
    RegisterModelComponents();
    // On a circle of radius 5 around the model, at the viewer's first angle, looking down at it
    // so that it stands above the controls.
    engine::Camera* camera = MakePerspectiveCamera("MainCam", {0.0f, 1.6f, 5.0f}, {20.0f, 180.0f, 0.0f});
    auto* viewer = engine::GameObject::Create("MonsterViewer")->AddComponent<MonsterViewer>();
    viewer->MainCam = camera;
    BuildViewerExit();
}

void BuildMapViewer() {
    RegisterModelComponents();
    // Tilted down by 8 degrees from 5.5 away, the view's centre passes about 0.5 above the origin.
    engine::Camera* camera = MakePerspectiveCamera("MainCam", {0.0f, 1.3f, -5.5f}, {8.0f, 0.0f, 0.0f});
    auto* viewer = engine::GameObject::Create("MapViewer")->AddComponent<MapViewer>();
    viewer->MainCam = camera;
    BuildViewerExit();
}

void BuildQuestMapViewer() {
    auto* go = engine::GameObject::Create("QuestCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the height of the view, so 12 units fit from top to bottom.
    camera->orthographicSize = 6.0f;
    camera->depth = -1.0f;
    camera->backgroundColor = engine::Color(0.24f, 0.43f, 0.2f, 1.0f);
    // Init comes before the rect is set below, so the full-screen rect has the last word.
    go->AddComponent<QuestCamera>()->Init({0.0f, 0.0f, 0.0f}, 0.25f);
    // No render-texture view above this map: the whole screen is the map's.
    camera->rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    auto* viewer = engine::GameObject::Create("QuestMapViewer")->AddComponent<QuestMapViewer>();
    viewer->objQuestCamera = go;
    BuildViewerExit();
}

// This viewer is handed the camera component itself, where the quest map viewer gets the camera's
// object, and the view keeps the camera's default rect.
void BuildQuestRTViewer() {
    RegisterModelComponents();
    auto* go = engine::GameObject::Create("BottomCam");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6.0f;
    camera->depth = -1.0f;
    camera->backgroundColor = engine::Color(0.24f, 0.43f, 0.2f, 1.0f);
    go->AddComponent<QuestCamera>();
    auto* viewer = engine::GameObject::Create("QuestRTViewer")->AddComponent<QuestRTViewer>();
    viewer->BottomCam = camera;
    BuildViewerExit();
}

void BuildAvatarViewer() {
    RegisterModelComponents();
    // The avatar model is registered in addition to the model components; the other avatar scene
    // does the same, so each works whichever is opened first.
    engine::ComponentRegistry::Register<PlayerAvatarModel>();
    engine::Camera* camera = MakePerspectiveCamera("MainCam", {0.0f, 1.0f, 5.0f}, {5.0f, 180.0f, 0.0f});
    auto* viewer = engine::GameObject::Create("AvatarViewer")->AddComponent<AvatarViewer>();
    viewer->MainCam = camera;
    BuildViewerExit();
}

void BuildTestAvatarModel() {
    RegisterModelComponents();
    engine::ComponentRegistry::Register<PlayerAvatarModel>();
    MakePerspectiveCamera("MainCam", {0.0f, 1.0f, 5.0f}, {5.0f, 180.0f, 0.0f});
    engine::GameObject::Create("TestAvatarModel")->AddComponent<TestAvatarModel>();
    BuildViewerExit();
}

// The battle view set-up: the demo battle stages and monsters under their roots, seen by a camera
// with the selection flights. The overlay's "SceneSelect" is the way out.
void BuildBattleViewDebug() {
    RegisterModelComponents();
    engine::Camera* camera = MakePerspectiveCamera("BattleCamera", {0.0f, 2.0f, -10.0f}, {7.5f, 0.0f, 0.0f});
    // The animator sits on the camera's own object, so the flights it plays move the camera.
    auto* animator = camera->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("Controllers/Debug/BattleViewCamera"));
    engine::GameObject* bg = engine::GameObject::Create("BG");
    engine::GameObject* monsters = engine::GameObject::Create("Monsters");
    auto* view = engine::GameObject::Create("BattleViewDebug")->AddComponent<BattleViewDebug>();
    view->bgRoot = bg->transform();
    view->monsterRoot = monsters->transform();
    view->cameraAnimator = animator;
    // The loader comes last: by the time it gets its target, the view already has its roots and
    // its animator.
    engine::GameObject::Create("BattleViewDebugLoader")->AddComponent<BattleViewDebugLoader>()->target = view;
}

// These scenes are registered under plain names, without an eSceneID, so they are reached through
// LoadViewer and not GlobalMgr::ChangeScene. The builder is a bare function pointer and carries no
// state from one load to the next.
void RegisterViewer(engine::SceneManager& scenes, const char* name, void (*build)()) {
    scenes.Register(name, [build](engine::Scene&) {
        MakeSceneOwner(true);
        // The viewers download stages and models: the file versions and masters come first.
        engine::GameObject::Create("DebugClientReady")->AddComponent<DebugClientReady>()->onReady = build;
    });
}

void LoadViewer(const char* name) {
    // Without a current application there is nothing to load into, and the call does nothing.
    if (auto* app = engine::Application::Current()) app->Scenes().LoadScene(name);
}

// Controller needs a `sceneCamera` member that takes a camera. The stage is built before the
// controller, so it is in place when the controller comes to life.
template <class Controller>
void BuildBattleScene(const char* name) {
    BattleScene::BuildStage();
    engine::Camera* camera = MakeSceneCamera();
    auto* controller = engine::GameObject::Create(name)->AddComponent<Controller>();
    controller->sceneCamera = camera;
}

}  // namespace

// Moves on by at most one step per call, so even with everything ready the scene is built on the
// third update. Each Initialize runs once, and the server check isn't started before the file
// versions are ready.
void DebugClientReady::Update() {
    if (m_Step == 0) {
        FileVerMgr::Initialize(0);
        m_Step = 1;
    } else if (m_Step == 1 && FileVerMgr::isReady()) {
        ServerCheck::Initialize();
        m_Step = 2;
    } else if (m_Step == 2 && ServerCheck::isReady()) {
        // Set before onReady runs, so the scene can't be built twice if another update comes
        // before the object is gone; it also ends the "Loading" text.
        m_Step = 3;
        if (onReady) onReady();
        engine::Object::Destroy(gameObject());
    }
}

void DebugClientReady::OnImmediateGui() {
    // Once the last step is reached, Begin isn't called at all, so no End is owed on this way out.
    if (m_Step >= 3 || !m_Gui.Begin("##DebugClientReady", 1, 1)) return;
    m_Gui.Label(0, 1, "Loading");
    m_Gui.End();
}

void DebugSceneLinks::Start() {
    // A login completed earlier is kept: coming back to the menu doesn't start another.
    if (loginFirst && LoginMgr::GetState() != LoginMgr::eState::Completed) LoginMgr::StartLogin();
}

void DebugSceneLinks::OnImmediateGui() {
    // While a cover is up, no window is made, so neither links nor actions can be pressed beneath
    // it.
    if (cover) return;
    // Only the rows in use: presses below them stay the scene's.
    const int actionRows = actions.empty() ? 0 : kFirstActionRow + static_cast<int>(actions.size());
    // Links count from row 0 but actions from kFirstActionRow, so the longer column decides the
    // height: six links and seven actions need the larger of 6 and kFirstActionRow + 7.
    const int rows = std::max(static_cast<int>(links.size()), actionRows);
    if (!m_Gui.Begin("##DebugSceneLinks", std::max(rows, 1))) return;
    for (size_t i = 0; i < links.size(); ++i) {
        // The button is tested first so that it is still drawn after a press; m_Leaving then lets
        // only the first press change the scene, and this object doesn't clear it again.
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
        // States other than Completed and Error, such as a login not yet started, show as still
        // going on.
        const LoginMgr::eState state = LoginMgr::GetState();
        const char* text = state == LoginMgr::eState::Completed ? "Login: done"
                           : state == LoginMgr::eState::Error   ? "Login: failed"
                                                                : "Login: ...";
        m_Gui.Label(2, 0, text, 2);
    }
    m_Gui.End();
}

// Nothing is built here: the functions given run when their scenes load. The glyphs are added
// through a static local, so a repeated call doesn't add them again.
void RegisterDebugScenes(engine::SceneManager& scenes) {
    // The model kinds of the viewers' choices.
    static const bool glyphs = (engine::DebugOverlay::AddGlyphs("狼鳥馬牛蛇竜男女巨"), true);
    (void)glyphs;
    Register(scenes, eSceneID::DebugMenu, [] {
        engine::GameObject::Create("DebugMenuScene")->AddComponent<DebugMenuScene>();
        // The test screen of the developer self-tests, beside the links.
        engine::Ref<TestController> tests =
            engine::GameObject::Create("TestController")->AddComponent<TestController>();
        // Turns a test method into a menu action. The action holds a checked reference, so a press
        // after the controller is gone does nothing.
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
        // The payment entry captures the menu itself, because it has to set the menu's `cover` to
        // the screen it opens: the links stay hidden while that screen is up.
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
        DebugSceneLinks* links = MakeLinks("AssetBundleViewer", {{"Exit", eSceneID::DebugMenu}});
        // Each action captures its own copy of the name pointer, so it still loads the right
        // viewer after the loop has moved on.
        for (const char* name : kViewerScenes) links->actions.push_back({name, [name] { LoadViewer(name); }});
    });
    // The names are the link between the two sides: an entry of kViewerScenes opens a viewer only
    // if it is spelled as it is registered here.
    RegisterViewer(scenes, "MonsterViewer", BuildMonsterViewer);
    RegisterViewer(scenes, "MapViewer", BuildMapViewer);
    RegisterViewer(scenes, "QuestMapViewer", BuildQuestMapViewer);
    RegisterViewer(scenes, "QuestRTViewer", BuildQuestRTViewer);
    RegisterViewer(scenes, "AvatarViewer", BuildAvatarViewer);
    RegisterViewer(scenes, "TestAvatarModel", BuildTestAvatarModel);
    RegisterViewer(scenes, "BattleViewDebug", BuildBattleViewDebug);
    // The two battle scenes differ only in the controller type and the name of its object; stage
    // and camera come from the shared builder.
    Register(scenes, eSceneID::DebugRaidBossBattle, [] {
        BuildBattleScene<DebugRaidBossBattleSceneController>("DebugRaidBossBattleSceneController");
    });
    Register(scenes, eSceneID::DebugArenaBattle,
             [] { BuildBattleScene<DebugArenaBattleSceneController>("DebugArenaBattleSceneController"); });
    // Registered without services. GlobalMgr is still created, which the Exit link needs to change
    // scene.
    Register(
        scenes, eSceneID::QuestDataPrefabExporter,
        [] {
            engine::GameObject::Create("QuestDataPrefabExporter")->AddComponent<QuestDataPrefabExporter>();
            MakeLinks("QuestDataPrefabExporterLinks", {{"Exit", eSceneID::DebugMenu}});
        },
        false);
}
