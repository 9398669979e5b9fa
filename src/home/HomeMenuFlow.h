#pragma once

#include "home/HomeFlow.h"

class HomeMenuController;

// The home menu opened from the top bar (presents, friends, missions, options); the mission
// window's reward requests run in its sub states.
class HomeMenuFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void HomeMenuState(FSM::Case c);
    void HomeMenuDefaultState(FSM::Case c);
    HomeMenuController* GetHomeMenu() const { return m_Menu.Get(); }

private:
    void OpenHomeMenu();
    void CloseHomeMenu();

    engine::Ref<HomeMenuController> m_Menu;
};
