#pragma once

#include "engine/core/Object.h"
#include "frame/FSM.h"

class MonsterDescriptionController;
class MonsterDescriptionModelViewController;
class SummonMenuController;

// The information page of a pick-up monster in the summon menu: its model on a stage of its own,
// then the description screen over it with every editing button off.
class SummonMonsterInfoFlow {
public:
    explicit SummonMonsterInfoFlow(SummonMenuController& owner) : m_Owner(owner) {}
    SummonMonsterInfoFlow(const SummonMonsterInfoFlow&) = delete;
    SummonMonsterInfoFlow& operator=(const SummonMonsterInfoFlow&) = delete;

    void State(FSM::Case c);
    void OnPickUpMonsterDetailRequest(int monsterID);
    void OnBackRequest();
    // The stage hangs outside the menu's screens and goes with the menu.
    void DestroyStage();

    MonsterDescriptionController* GetUI() const { return m_UI.Get(); }

private:
    void Open();
    void Close();

    SummonMenuController& m_Owner;
    engine::Ref<MonsterDescriptionController> m_UI;
    engine::Ref<MonsterDescriptionModelViewController> m_Stage;
    int m_MonsterID = 0;
};
