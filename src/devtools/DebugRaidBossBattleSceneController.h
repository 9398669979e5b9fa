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

class RaidBossBattle;
struct PlayerMonsterInfo;
namespace engine {
class Camera;
}

// The debug raid boss battle scene: any raid boss at any level and damage against four monsters
// and a supporter of any kind and level, battle after battle, nothing reported. Drawn with the
// immediate-mode GUI.
class DebugRaidBossBattleSceneController : public engine::Behaviour,
                                           public StateOwner<DebugRaidBossBattleSceneController>,
                                           public engine::ImmediateGuiClient {
    ENGINE_COMPONENT_NOCOPY(DebugRaidBossBattleSceneController)
    friend class StateOwner<DebugRaidBossBattleSceneController>;

public:
    struct DebugCondition {
        using MonsterInfo = debug_battle::MonsterInfo;
        int eventID = 0;
        int raidBossMonsterID = 0;
        int raidBossLevel = 1;
        int raidBossMaxHP = 1;
        int raidBossDamage = 0;
        int raidBossQuestID = 0;
        // Slots 0 to 3 the party, slot 4 the supporter.
        std::vector<MonsterInfo> playerMonsterInfoList = std::vector<MonsterInfo>(debug_battle::kSlotCount);
        FIELDS(eventID, raidBossMonsterID, raidBossLevel, raidBossMaxHP, raidBossDamage, raidBossQuestID,
               playerMonsterInfoList)
    };
    static constexpr const char* DebugConditionKey = "Debug/RaidBossBattleCondition";

    DebugRaidBossBattleSceneController();

    static DebugCondition LoadDebugCondition();
    static void SaveDebugCondition(const DebugCondition& condition);
    void InitDebugCondition() { condition = LoadDebugCondition(); }

    const DebugCondition& GetCondition() const { return condition; }
    RaidBossBattle* GetRaidBossBattle() const { return raidBossBattle.Get(); }
    bool IsSetting() const { return IsState<&DebugRaidBossBattleSceneController::SettingState>(); }
    bool IsBattle() const { return IsState<&DebugRaidBossBattleSceneController::BattleState>(); }
    // How many battles this scene has started.
    int BattleCount() const { return m_BattleCount; }

    // Rows of the screens, on the debug cell grid.
    static constexpr int kMonsterRow = 1;
    static constexpr int kEventRow = 6;
    static constexpr int kBossRow = 7;
    static constexpr int kStartRow = 12;
    // The id of the supporter made from slot 5.
    static constexpr int kSupporterUserID = 1000000001;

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
    void SettingState(FSM::Case c);
    void BattleState(FSM::Case c);

    void OnLoadGUI();
    void OnSettingGUI();
    void OnBattleGUI();

    void CreatePlayerMonsterInfo();
    void StartBattle();
    void FinishBattle();
    void SetSceneCameraEnabled(bool enabled);

    engine::Ref<RaidBossBattle> raidBossBattle;
    DebugCondition condition;
    void (DebugRaidBossBattleSceneController::*onGUI)() = nullptr;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    DebugSceneGUI m_Gui;
    int m_BattleCount = 0;
};
