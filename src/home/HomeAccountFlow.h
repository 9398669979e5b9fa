#pragma once

#include "home/HomeFlow.h"

class UserAccountMenuController;

// The account menu the hub opens when the server recommends registering the account.
class HomeAccountFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void AccountMenuState(FSM::Case c);
    UserAccountMenuController* GetAccountMenu() const { return m_AccountMenu.Get(); }

private:
    engine::Ref<UserAccountMenuController> m_AccountMenu;
};
