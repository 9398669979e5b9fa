// The account menu that Home opens when the server recommends registering an account.
#include "engine/core/IfAlive.h"
#include "frame/GlobalMgr.h"
#include "home/HomeMainController.h"
#include "title/UserAccountMenuController.h"
#include "ui/UIController.h"

void HomeMainController::AccountMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        CloseMenuBG();
        engine::GameObject* canvas = UIController::GetUICanvas();
        UserAccountMenuController* menu = UserAccountMenuController::Create(
            "Templates/Title/UserAccountMenu", canvas ? canvas->transform() : transform());
        m_AccountMenu = menu;
        menu->Init(engine::IfAlive(this,
                                   [](HomeMainController& s) {
                                       if (s.IsState<&HomeMainController::AccountMenuState>())
                                           s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
                                   }),
                   [] {
                       // As the other take-over roads do: the previous account's backups must
                       // not be resumed by the account that comes in.
                       UserAccountMenuController::ForgetDeviceBackups();
                       GlobalMgr::BackToTitle();
                   });
        menu->Open(true);
    } else if (c == FSM::Case::Exit) {
        UserAccountMenuController* menu = m_AccountMenu.Get();
        m_AccountMenu = nullptr;
        if (menu) menu->CloseAndDestroy();
    }
}
