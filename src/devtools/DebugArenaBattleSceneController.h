#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugBattleCondition.h"
#include "devtools/DebugSceneGUI.h"
#include "engine/core/Behaviour.h"
#include "engine/debug/DebugOverlay.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"

class ArenaBattle;
struct PlayerMonsterInfo;
namespace engine {
class Camera;
}

// The debug arena battle scene: any five monsters at any level against the opponents the debug
// endpoint hands out, battle after battle, nothing reported. Drawn with the immediate-mode GUI.
class DebugArenaBattleSceneController : public engine::Behaviour,
                                        public StateOwner<DebugArenaBattleSceneController>,
                                        public engine::ImmediateGuiClient {
    ENGINE_COMPONENT_NOCOPY(DebugArenaBattleSceneController)
    friend class StateOwner<DebugArenaBattleSceneController>;

public:
    struct DebugCondition {
        using MonsterInfo = debug_battle::MonsterInfo;
        int arenaEventID = 0;
        int opponentIndex = 0;
        std::vector<MonsterInfo> playerMonsterInfoList = std::vector<MonsterInfo>(debug_battle::kSlotCount);
        FIELDS(arenaEventID, opponentIndex, playerMonsterInfoList)
    };
    static constexpr const char* DebugConditionKey = "Debug/ArenaBattleCondition";

    DebugArenaBattleSceneController();

    static DebugCondition LoadDebugCondition();
    static void SaveDebugCondition(const DebugCondition& condition);
    void InitDebugCondition() { condition = LoadDebugCondition(); }

    const DebugCondition& GetCondition() const { return condition; }
    ArenaBattle* GetArenaBattle() const { return arenaBattle.Get(); }
    bool IsSetting() const { return IsState<&DebugArenaBattleSceneController::SettingState>(); }
    bool IsBattle() const { return IsState<&DebugArenaBattleSceneController::BattleState>(); }
    // How many battles this scene has started.
    int BattleCount() const { return m_BattleCount; }

    // Rows of the screens, on the debug cell grid.
    static constexpr int kMonsterRow = 1;
    static constexpr int kOpponentRow = 6;
    static constexpr int kStartRow = 14;

    void OnImmediateGui() override;

    engine::Ref<engine::Camera> sceneCamera;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }

private:
    void InitState(FSM::Case c);
    void LoadState(FSM::Case c);
    void ServerCheckState(FSM::Case c);
    void GetMasterInfoState(FSM::Case c);
    void SettingState(FSM::Case c);
    void BattleState(FSM::Case c);

    void OnLoadGUI();
    void OnSettingGUI();
    void OnBattleGUI();

    void CreateMonsterInfo();
    void StartBattle();
    void FinishBattle();
    void SetSceneCameraEnabled(bool enabled);

    engine::Ref<ArenaBattle> arenaBattle;
    DebugCondition condition;
    void (DebugArenaBattleSceneController::*onGUI)() = nullptr;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    DebugSceneGUI m_Gui;
    int m_BattleCount = 0;
};
