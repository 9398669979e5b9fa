/*
 * Runs the arena menu as a hub state with a sub-machine inside it. Entry hides hub elements,
 * refreshes the event pair and either opens the menu at once as closed or waits for the server's
 * event state. Once the menu step is done, the sub-machine runs the fade-in state, which gives the
 * bottom bar back. UpdateArenaEventInfo has to run before OpenArenaMenu, because the menu is
 * opened from the stored events and state.
 */
#include "home/HomeArenaFlow.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaComponents.h"
#include "events/ArenaLogic.h"
#include "events/ArenaMenuController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/AllText.h"
#include "home/HomeBottomController.h"
#include "home/HomeMenuFrame.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/eEventState.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/SEManager.h"

void HomeArenaFlow::UpdateArenaEventInfo() {
    // Both lookups use one reading of the clock, so an event starting between them cannot be
    // judged by two different times.
    const engine::DateTime now = GlobalMgr::GetNow();
    openArenaEventMast = ArenaLogic::GetOpenArenaEventMasterInfo(now);
    nextArenaEventMast = ArenaLogic::GetNextArenaEventMasterInfo(now);
}

void HomeArenaFlow::ArenaMenuState(FSM::Case c) {
    if (c == FSM::Case::Exec) {
        SubMachine().Update();
        return;
    }
    if (c == FSM::Case::Exit) {
        // The sub-machine is reset first, so a fade-in state still pending cannot run on after the
        // menu has closed.
        SubMachine().ChangeStateImmediate(FSM::State_Default);
        CloseArenaMenu();
        Frame().CloseMenuHeader();
        return;
    }
    EnterArenaMenu();
}

void HomeArenaFlow::EnterArenaMenu() {
    HomeMainController& home = Home();
    if (HomeTopController* top = home.topController.Get()) {
        top->SetWorldButtonVisible(false);
        top->SetRaidBossButtonVisible(false);
        top->SetArenaButtonVisible(false);
        top->SetItemChangeButtonVisible(false);
        top->SetMenuButtonVisible(false);
        top->SetItemButtonVisible(false);
        top->SetPurchaseButtonVisible(false);
        top->SetBonusTicketUIVisible(false);
    }
    home.SetMapCloudVisible(false);
    home.SetBannerVisible(false);
    // Read before the parameter is reset below. Resetting it makes the request count for one
    // entry: coming back to the menu later finds 0.
    isCurrentEventDetailRequested =
        GlobalMgr::GetSceneParam() == static_cast<int>(HomeMainController::eSceneParam::ARENA);
    GlobalMgr::SetSceneParam(0);
    UpdateArenaEventInfo();
    if (!openArenaEventMast) {
        // Replaces the state left by an earlier visit, since OpenArenaMenu passes on whatever is
        // stored here.
        openArenaEventState = static_cast<int>(eEventState::Closed);
        Frame().OpenMenuHeader();
        Frame().CloseMenuBG();
        OpenArenaMenu();
        SubMachine().ChangeState(State<&HomeMainController::ArenaMenuFadeInState>());
        return;
    }
    // Holds the sub-machine at rest while the request is out; the fade-in state is set when the
    // reply has opened the menu.
    SubMachine().ChangeStateImmediate(FSM::State_Default);
    ArenaTransactionManager::Instance().GetArenaEventState(
        openArenaEventMast->arenaEventID,
        IfAlive(this, [](HomeArenaFlow& f, const GetArenaEventStateTransaction::Response& r) {
            // The player may have left the arena menu before the reply came; it must not open a
            // menu over another state.
            if (!f.IsState<&HomeMainController::ArenaMenuState>()) return;
            if (r.Error != eNetworkError::Success) {
                // No state, no menu: the player is told and the hub comes back.
                feature_error::Show(AllText::CommonError_Network, f.IfAlive(&f, [](HomeArenaFlow& me) {
                    if (me.IsState<&HomeMainController::ArenaMenuState>()) me.ToIdle();
                }));
                return;
            }
            f.openArenaEventState = static_cast<int>(r.arenaEventState);
            // The header is opened before the menu, which is handed that header in OpenArenaMenu.
            f.Frame().OpenMenuHeader();
            f.Frame().CloseMenuBG();
            f.OpenArenaMenu();
            f.SubMachine().ChangeState(f.State<&HomeMainController::ArenaMenuFadeInState>());
        }));
}

// Back from the arena battle the entry fade still runs; the bottom bar waits for its end.
void HomeArenaFlow::ArenaMenuFadeInState(FSM::Case c) {
    // The test for Exec comes first, so the fade is advanced in Exec alone. Until UpdateFade
    // answers true the state stays; then it leaves for the default state, so the bar is enabled
    // once.
    if (c != FSM::Case::Exec || !Home().UpdateFade()) return;
    SubMachine().ChangeState(FSM::State_Default);
    if (HomeBottomController* bottom = Home().bottomController.Get()) bottom->AllButtonEnabled(true);
}

void HomeArenaFlow::OpenArenaMenu() {
    // A menu that is already there is kept, so a repeated call neither makes a second one nor
    // pushes a second back handler.
    if (m_Menu) return;
    RegisterArenaComponents();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Arena/ArenaMenu", FarRoot());
    ArenaMenuController* menu = go ? go->GetComponent<ArenaMenuController>() : nullptr;
    if (!menu) return;
    m_Menu = menu;
    menu->SetMenuBGController(Frame().Header());
    menu->homeTopController = Home().topController;
    menu->homeBottonController = Home().bottomController;
    menu->requestClose = IfAlive(this, &HomeArenaFlow::ArenaMenuCloseRequest);
    menu->requestStartBattle = IfAlive(this, [](HomeArenaFlow& f) {
        // The event can be missing when the menu was opened as closed, and its ID is needed for
        // the battle scene.
        if (!f.IsState<&HomeMainController::ArenaMenuState>() || !f.openArenaEventMast) return;
        GlobalMgr::SetSceneParam(f.openArenaEventMast->arenaEventID);
        f.Home().ChangeScene(GlobalMgr::eSceneID::ArenaBattle);
    });
    // The back key shares the menu's own close request, so requestClose must be set before this
    // line.
    BackBtnMgr::Push(menu->requestClose);
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    menu->Open(openArenaEventMast, static_cast<eEventState>(openArenaEventState), nextArenaEventMast,
               isCurrentEventDetailRequested && player && player->opponentInfo());
}

void HomeArenaFlow::ArenaMenuCloseRequest() {
    // Close requests can come from the menu or the back key, and one that arrives in another state
    // is dropped.
    if (!IsState<&HomeMainController::ArenaMenuState>()) return;
    MenuCloseRequest();
}

void HomeArenaFlow::CloseArenaMenu() {
    CloseAndForget(m_Menu);
}
