#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/DebugSceneGUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugOverlay.h"
#include "frame/GlobalMgr.h"

// The components of the debug menu scene and of the quest data exporter scene: they carry no
// behaviour; those scenes are scene data.
class DebugMenuScene : public engine::Behaviour {
    ENGINE_COMPONENT(DebugMenuScene)
public:
    DebugMenuScene() = default;
    DebugMenuScene(const DebugMenuScene&) = default;
};

class QuestDataPrefabExporter : public engine::Behaviour {
    ENGINE_COMPONENT(QuestDataPrefabExporter)
public:
    QuestDataPrefabExporter() = default;
    QuestDataPrefabExporter(const QuestDataPrefabExporter&) = default;
};

// Scene data of the debug scenes: one button per linked scene, one a row from the top, and the
// device's login state below them. With `loginFirst` the device logs in when the scene starts, so
// the scenes it leads to can talk to the game server.
class DebugSceneLinks : public engine::Behaviour, public engine::ImmediateGuiClient {
    ENGINE_COMPONENT_NOCOPY(DebugSceneLinks)
public:
    struct Link {
        std::string caption;
        GlobalMgr::eSceneID scene;
    };
    struct Action {
        std::string caption;
        std::function<void()> action;
    };
    std::vector<Link> links;
    // Buttons beside the links, one a row from the third row on.
    std::vector<Action> actions;
    bool loginFirst = false;
    // A screen opened over the links: they draw nothing while it lives.
    engine::Ref<engine::GameObject> cover;
    static constexpr int kActionCol = 2;
    static constexpr int kFirstActionRow = 2;

    void OnImmediateGui() override;

protected:
    void Start() override;
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }

private:
    DebugSceneGUI m_Gui;
    bool m_Leaving = false;
};

// Makes the client ready as the debug battle scenes do (file version list, then the start-up
// server check with the masters) and then runs `onReady` once; "Loading" meanwhile.
class DebugClientReady : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(DebugClientReady)
public:
    std::function<void()> onReady;

    void OnImmediateGui() override;

protected:
    void Update() override;

private:
    int m_Step = 0;
    DebugSceneGUI m_Gui;
};

// The development viewers' scenes, by name, reached from AssetBundleViewer's buttons.
inline constexpr const char* kViewerScenes[] = {"MonsterViewer",  "MapViewer",    "QuestMapViewer",
                                                "QuestRTViewer",  "AvatarViewer", "TestAvatarModel",
                                                "BattleViewDebug"};

// The debug scenes (DebugMenu, TestNetwork, AssetBundleViewer, DebugRaidBossBattle,
// DebugArenaBattle, QuestDataPrefabExporter) of the development build's scene table. Each can be
// the first scene of a run: it makes the scene owner when there is none.
void RegisterDebugScenes(engine::SceneManager& scenes);
