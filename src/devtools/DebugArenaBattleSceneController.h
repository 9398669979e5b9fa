/*
 * Binds the arena battle to the shared debug battle screens. The base class finds the hooks, keys
 * and rows below by name through the derived type, not through virtual functions, so their names
 * and signatures must fit its calls.
 */
#pragma once

#include <vector>

#include "devtools/DebugBattleScene.h"
#include "engine/data/Fields.h"

#include "events/ArenaBattle.h"

// Loaded when the scene starts and saved when "Start" is pressed.
struct DebugArenaBattleCondition {
    using MonsterInfo = debug_battle::MonsterInfo;
    int arenaEventID = 0;
    int opponentIndex = 0;
    std::vector<MonsterInfo> playerMonsterInfoList = std::vector<MonsterInfo>(debug_battle::kSlotCount);
    FIELDS(arenaEventID, opponentIndex, playerMonsterInfoList)
};

// The debug arena battle scene: any five monsters at any level against the opponents the debug
// endpoint hands out, battle after battle, nothing reported.
class DebugArenaBattleSceneController
    : public DebugBattleScene<DebugArenaBattleSceneController, DebugArenaBattleCondition, ArenaBattle> {
    ENGINE_COMPONENT_NOCOPY(DebugArenaBattleSceneController)
    friend class DebugBattleScene<DebugArenaBattleSceneController, DebugArenaBattleCondition, ArenaBattle>;
    // Lets the state machinery reach the private state function.
    friend class StateOwner<DebugArenaBattleSceneController>;

public:
    static constexpr const char* DebugConditionKey = "Debug/ArenaBattleCondition";
    static constexpr const char* kGuiName = "##DebugArenaBattle";

    ArenaBattle* GetArenaBattle() const { return GetBattle(); }

    // The five monster rows take 1 to 5.
    static constexpr int kOpponentRow = 6;
    // Leaves rows 8 to 13, room for six opponent monsters.
    static constexpr int kStartRow = 14;

private:
    void RegisterComponents();
    FSM::StateFunc StateAfterServerCheck();
    bool OnSettingRowsGUI();
    void CreatePlayerData();
    engine::Ref<ArenaBattle> CreateBattle(engine::Transform* parent);

    void GetMasterInfoState(FSM::Case c);
};
