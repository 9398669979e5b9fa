#pragma once

#include "home/HomeFlow.h"

class MonsterMenuController;

// The monster menu of the hub.
class HomeMonsterFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void MonsterMenuState(FSM::Case c);
    MonsterMenuController* GetMonsterMenu() const { return m_Menu.Get(); }
    bool IsMonsterMenuOpen() const { return static_cast<bool>(m_Menu); }

private:
    void OpenMonsterMenu();
    void CloseMonsterMenu();
    void BackCloseMonsterMenu();

    engine::Ref<MonsterMenuController> m_Menu;
    // Where the monster menu stands its 3D model, away from the home map.
    engine::Ref<engine::GameObject> m_ModelRoot;
};
