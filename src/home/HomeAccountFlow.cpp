/*
 * Creates the account menu when its state is entered and closes it when the state is left. The
 * menu's first callback returns the hub to idle, which leads to the exit branch; the second leaves
 * Home for the title.
 */
#include "home/HomeAccountFlow.h"

#include "engine/core/IfAlive.h"
#include "frame/GlobalMgr.h"
#include "home/HomeMenuFrame.h"
#include "title/UserAccountMenuController.h"
#include "ui/UIController.h"

void HomeAccountFlow::AccountMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        Frame().CloseMenuBG();
        engine::GameObject* canvas = UIController::GetUICanvas();
        UserAccountMenuController* menu = UserAccountMenuController::Create(
            "Templates/Title/UserAccountMenu", canvas ? canvas->transform() : Home().transform());
        m_AccountMenu = menu;
        menu->Init(IfAlive(this,
                           [](HomeAccountFlow& f) {
                               // A close reported after the hub has moved on must not pull it out
                               // of its new state.
                               if (f.IsState<&HomeMainController::AccountMenuState>()) f.ToIdle();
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
        // Cleared before closing, so GetAccountMenu already answers null while the menu goes away.
        m_AccountMenu = nullptr;
        if (menu) menu->CloseAndDestroy();
    }
}
