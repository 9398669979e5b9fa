#pragma once

#include "battle/scene/BattleMgr.h"
#include "devtools/DebugBattleCondition.h"
#include "devtools/DebugGUI.h"
#include "devtools/DebugSceneGUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/Camera.h"
#include "frame/FSM.h"
#include "frame/GlobalMgr.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "net/FileVerMgr.h"
#include "net/ServerCheck.h"
#include "ui/BackBtnMgr.h"

// What the debug battle scenes share: the client made ready (file versions, server check), a
// settings screen of five monster rows and the scene's own rows, then battle after battle with
// the same setup until Exit leads back to the debug menu. Drawn with the immediate-mode GUI.
//
// Derived (a component) gives, reachable by this base:
//   static constexpr const char* DebugConditionKey, kGuiName; static constexpr int kStartRow;
//   void RegisterComponents();                    the battle driver's components
//   FSM::StateFunc StateAfterServerCheck();       the state that follows the server check
//   bool OnSettingRowsGUI();                      rows below the monsters; false hides "Start"
//   void CreatePlayerData();                      the player record the battle reads
//   engine::Ref<Battle> CreateBattle(engine::Transform* parent);   music, then a started driver
template <class Derived, class Condition, class Battle>
class DebugBattleScene : public engine::Behaviour,
                         public StateOwner<Derived>,
                         public engine::ImmediateGuiClient {
    friend class StateOwner<Derived>;

public:
    using DebugCondition = Condition;
    using MonsterInfo = debug_battle::MonsterInfo;

    // Rows of the screens, on the debug cell grid.
    static constexpr int kMonsterRow = 1;

    static Condition LoadDebugCondition() {
        Condition condition = debug_battle::Load<Condition>(Derived::DebugConditionKey, Condition{});
        debug_battle::FitSlots(condition.playerMonsterInfoList);
        return condition;
    }
    static void SaveDebugCondition(const Condition& condition) {
        debug_battle::Save(Derived::DebugConditionKey, condition);
    }
    void InitDebugCondition() { condition = LoadDebugCondition(); }

    const Condition& GetCondition() const { return condition; }
    bool IsSetting() const { return this->template IsState<&DebugBattleScene::SettingState>(); }
    bool IsBattle() const { return this->template IsState<&DebugBattleScene::BattleState>(); }
    // How many battles this scene has started.
    int BattleCount() const { return m_BattleCount; }

    void OnImmediateGui() override {
        // In battle only the top row: the battle's own screen takes the rest.
        if (!m_Gui.Begin(Derived::kGuiName, onGUI == &DebugBattleScene::OnBattleGUI ? 1 : DebugGUI::Row))
            return;
        if (onGUI) (this->*onGUI)();
        m_Gui.End();
    }

    engine::Ref<engine::Camera> sceneCamera;

protected:
    DebugBattleScene() {
        for (auto& slot : condition.playerMonsterInfoList) slot = {0, 0};
    }

    void Start() override {
        FileVerMgr::Initialize(0);
        BackBtnMgr::Initialize();
        Scene().RegisterComponents();
        this->InitStateMachines(this->template State<&DebugBattleScene::InitState>());
    }
    void Update() override { superStateMachine.Update(); }
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }

    void SettingState(FSM::Case c) {
        if (c == FSM::Case::Init) onGUI = &DebugBattleScene::OnSettingGUI;
    }

    Battle* GetBattle() const { return m_Battle.Get(); }

    Condition condition;
    DebugSceneGUI m_Gui;

private:
    Derived& Scene() { return static_cast<Derived&>(*this); }

    void InitState(FSM::Case c) {
        if (c != FSM::Case::Init) return;
        condition = LoadDebugCondition();
        this->SetStateFunc(this->template State<&DebugBattleScene::LoadState>());
    }

    void LoadState(FSM::Case c) {
        if (c == FSM::Case::Init) {
            FileVerMgr::Initialize(0);
            onGUI = &DebugBattleScene::OnLoadGUI;
        } else if (c == FSM::Case::Exec && FileVerMgr::isReady()) {
            this->SetStateFunc(this->template State<&DebugBattleScene::ServerCheckState>());
        }
    }

    void ServerCheckState(FSM::Case c) {
        if (c == FSM::Case::Init)
            ServerCheck::Initialize();
        else if (c == FSM::Case::Exec && ServerCheck::isReady())
            this->SetStateFunc(Scene().StateAfterServerCheck());
    }

    void BattleState(FSM::Case c) {
        switch (c) {
            case FSM::Case::Init:
                SetSceneCameraEnabled(false);
                Scene().CreatePlayerData();
                StartBattle();
                onGUI = &DebugBattleScene::OnBattleGUI;
                break;
            case FSM::Case::Exec:
                if (Battle* battle = m_Battle.Get(); battle && battle->IsEnd()) {
                    FinishBattle();
                    StartBattle();
                }
                break;
            case FSM::Case::Exit:
                FinishBattle();
                SetSceneCameraEnabled(true);
                break;
        }
    }

    void OnLoadGUI() { m_Gui.Label(0, 0, "Loading"); }

    void OnSettingGUI() {
        if (m_Gui.Button(0, 0, "Exit")) {
            GlobalMgr::ChangeScene(GlobalMgr::eSceneID::DebugMenu, false);
            return;
        }
        const bool anyValid =
            debug_battle::DrawMonsterRows(m_Gui, kMonsterRow, condition.playerMonsterInfoList);
        if (!Scene().OnSettingRowsGUI()) return;
        if (anyValid && m_Gui.Button(0, Derived::kStartRow, "Start")) {
            SaveDebugCondition(condition);
            this->SetStateFunc(this->template State<&DebugBattleScene::BattleState>());
        }
    }

    void OnBattleGUI() {
        if (m_Gui.Button(0, 0, "Exit")) {
            GlobalMgr::ChangeScene(GlobalMgr::eSceneID::DebugMenu, false);
            return;
        }
        if (m_Gui.Button(1, 0, "Setting"))
            this->SetStateFunc(this->template State<&DebugBattleScene::SettingState>());
        if (m_Gui.Button(2, 0, "Restart")) BattleMgr::SetBattleEnd(false);
    }

    void StartBattle() {
        m_Battle = Scene().CreateBattle(transform());
        ++m_BattleCount;
    }

    void FinishBattle() {
        if (Battle* battle = m_Battle.Get()) engine::Object::DestroyImmediate(battle->gameObject());
        m_Battle = nullptr;
    }

    void SetSceneCameraEnabled(bool enabled) {
        if (engine::Camera* camera = sceneCamera.Get()) camera->gameObject()->SetActive(enabled);
    }

    engine::Ref<Battle> m_Battle;
    void (DebugBattleScene::*onGUI)() = nullptr;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    int m_BattleCount = 0;
};
