#pragma once

#include "home/HomeFlow.h"

class HomeMenuItemController;

// The item menu opened from the top bar.
class HomeItemMenuFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void MenuItemState(FSM::Case c);
    HomeMenuItemController* GetMenuItem() const { return m_Menu.Get(); }

private:
    void OpenMenuItem();
    void CloseMenuItem();

    engine::Ref<HomeMenuItemController> m_Menu;
};
