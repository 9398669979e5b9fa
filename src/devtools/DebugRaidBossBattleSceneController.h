#pragma once

#include <vector>

#include "devtools/DebugBattleScene.h"
#include "engine/data/Fields.h"

#include "events/RaidBossBattle.h"

struct DebugRaidBossBattleCondition {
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

// The debug raid boss battle scene: any raid boss at any level and damage against four monsters
// and a supporter of any kind and level, battle after battle, nothing reported.
class DebugRaidBossBattleSceneController
    : public DebugBattleScene<DebugRaidBossBattleSceneController, DebugRaidBossBattleCondition,
                              RaidBossBattle> {
    ENGINE_COMPONENT_NOCOPY(DebugRaidBossBattleSceneController)
    friend class DebugBattleScene<DebugRaidBossBattleSceneController, DebugRaidBossBattleCondition,
                                  RaidBossBattle>;
    friend class StateOwner<DebugRaidBossBattleSceneController>;

public:
    static constexpr const char* DebugConditionKey = "Debug/RaidBossBattleCondition";
    static constexpr const char* kGuiName = "##DebugRaidBossBattle";

    RaidBossBattle* GetRaidBossBattle() const { return GetBattle(); }

    static constexpr int kEventRow = 6;
    static constexpr int kBossRow = 7;
    static constexpr int kStartRow = 12;
    // The id of the supporter made from slot 5.
    static constexpr int kSupporterUserID = 1000000001;

private:
    void RegisterComponents();
    FSM::StateFunc StateAfterServerCheck() {
        return State<&DebugRaidBossBattleSceneController::SettingState>();
    }
    bool OnSettingRowsGUI();
    void CreatePlayerData();
    engine::Ref<RaidBossBattle> CreateBattle(engine::Transform* parent);
};
