// The arena menu of the hub: the open event's state from the server first, then the menu, whose
// battle start leaves for the arena battle scene with the event as scene parameter.
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "events/ArenaComponents.h"
#include "events/ArenaMenuController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/AllText.h"
#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/eEventState.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/SEManager.h"

ArenaMenuController* HomeMainController::GetArenaMenu() const {
    return arenaMenuController.Get();
}

// Turns false as soon as CloseArenaMenu clears the reference, even though the menu object may
// still be closing.
bool HomeMainController::IsArenaMenuOpen() const {
    return static_cast<bool>(arenaMenuController);
}

// Exec comes first and just forwards to the sub-machine; Exit undoes the menu and header; what
// remains below is the entry. The entry has two ends: without an open event the menu appears at
// once, otherwise it appears in the server's reply.
void HomeMainController::ArenaMenuState(FSM::Case c) {
    if (c == FSM::Case::Exec) {
        subStateMachine.Update();
        return;
    }
    if (c == FSM::Case::Exit) {
        // Done before the menu closes, so that a fade-in state left in the sub-machine does not
        // carry over into the next visit.
        subStateMachine.ChangeStateImmediate(FSM::State_Default);
        CloseArenaMenu();
        CloseMenuHeader();
        return;
    }
    // The top bar may be absent; the rest of the entry does not depend on it.
    if (HomeTopController* top = topController.Get()) {
        top->SetWorldButtonVisible(false);
        top->SetRaidBossButtonVisible(false);
        top->SetArenaButtonVisible(false);
        top->SetItemChangeButtonVisible(false);
        top->SetMenuButtonVisible(false);
        top->SetItemButtonVisible(false);
        top->SetPurchaseButtonVisible(false);
        top->SetBonusTicketUIVisible(false);
    }
    SetMapCloudVisible(false);
    SetBannerVisible(false);
    // Compared before the next line clears the parameter. With the parameter at ARENA this entry
    // asks for the event detail; a later entry that finds 0 does not.
    isCurrentEventDetailRequested = GlobalMgr::GetSceneParam() == static_cast<int>(eSceneParam::ARENA);
    GlobalMgr::SetSceneParam(0);
    // Must precede the test below, which would otherwise judge by the events of an earlier visit.
    UpdateArenaEventInfo();
    if (!openArenaEventMast) {
        // No request is made on this path, so the state is set here to keep an old answer from
        // reaching the menu.
        openArenaEventState = static_cast<int>(eEventState::Closed);
        OpenMenuHeader();
        CloseMenuBG();
        OpenArenaMenu();
        subStateMachine.ChangeState(State<&HomeMainController::ArenaMenuFadeInState>());
        return;
    }
    // While the reply is awaited, Exec keeps updating the sub-machine; the default state keeps the
    // fade-in from ending before there is a menu.
    subStateMachine.ChangeStateImmediate(FSM::State_Default);
    ArenaTransactionManager::Instance().GetArenaEventState(
        openArenaEventMast->arenaEventID,
        engine::IfAlive(this, [](HomeMainController& s, const GetArenaEventStateTransaction::Response& r) {
            // Checked on arrival, because the hub may have changed state since the request was
            // sent.
            if (!s.IsState<&HomeMainController::ArenaMenuState>()) return;
            if (r.Error != eNetworkError::Success) {
                // No state, no menu: the player is told and the hub comes back.
                feature_error::Show(AllText::CommonError_Network,
                                    engine::IfAlive(&s, [](HomeMainController& me) {
                                        // The dialog can be closed late as well, so the state is
                                        // tested again before going back to the default state.
                                        if (me.IsState<&HomeMainController::ArenaMenuState>())
                                            me.SetStateFunc(me.State<&HomeMainController::DefaultState>());
                                    }));
                return;
            }
            // Stored before OpenArenaMenu, which reads the member and not the reply.
            s.openArenaEventState = static_cast<int>(r.arenaEventState);
            s.OpenMenuHeader();
            s.CloseMenuBG();
            s.OpenArenaMenu();
            s.subStateMachine.ChangeState(s.State<&HomeMainController::ArenaMenuFadeInState>());
        }));
}

// Back from the arena battle the entry fade still runs; the bottom bar waits for its end.
void HomeMainController::ArenaMenuFadeInState(FSM::Case c) {
    // Init and Exit return before UpdateFade is called. In Exec each false answer keeps the state;
    // the first true one moves on and unlocks the bottom bar.
    if (c != FSM::Case::Exec || !UpdateFade()) return;
    subStateMachine.ChangeState(FSM::State_Default);
    if (HomeBottomController* bottom = bottomController.Get()) bottom->AllButtonEnabled(true);
}

void HomeMainController::OpenArenaMenu() {
    // One menu at a time: a second call leaves the existing menu and its back handler as they are.
    if (arenaMenuController) return;
    RegisterArenaComponents();
    // The far UI root is preferred as parent, with the hub's own transform as the fallback.
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Arena/ArenaMenu", parent);
    ArenaMenuController* menu = go ? go->GetComponent<ArenaMenuController>() : nullptr;
    if (!menu) return;
    arenaMenuController = menu;
    menu->SetMenuBGController(menuBGController.Get());
    menu->homeTopController = topController;
    menu->homeBottonController = bottomController;
    menu->requestClose = engine::IfAlive(this, &HomeMainController::ArenaMenuCloseRequest);
    menu->requestStartBattle = engine::IfAlive(this, [](HomeMainController& s) {
        // Starting a battle needs an event ID, which a menu opened without an open event cannot
        // give. The state test drops a start that comes after the menu was left.
        if (!s.IsState<&HomeMainController::ArenaMenuState>() || !s.openArenaEventMast) return;
        GlobalMgr::SetSceneParam(s.openArenaEventMast->arenaEventID);
        s.ChangeScene(GlobalMgr::eSceneID::ArenaBattle);
    });
    // Pushes a callable assigned above, so the key and the menu's own button take the same path
    // through ArenaMenuCloseRequest.
    BackBtnMgr::Push(menu->requestClose);
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // The player is tested before opponentInfo is asked for, so a missing player simply means no
    // detail request.
    menu->Open(openArenaEventMast, static_cast<eEventState>(openArenaEventState), nextArenaEventMast,
               isCurrentEventDetailRequested && player && player->opponentInfo());
}

void HomeMainController::ArenaMenuCloseRequest() {
    if (!IsState<&HomeMainController::ArenaMenuState>()) return;
    MenuCloseRequest();
}

void HomeMainController::CloseArenaMenu() {
    ArenaMenuController* menu = arenaMenuController.Get();
    if (!menu) return;
    // The object is held by its own reference, as the member is cleared next. The close callback
    // captures this reference and not the hub, so it can destroy the menu even if the hub has
    // gone.
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    arenaMenuController = nullptr;
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
    // Hands over the closing object, not the controller, whose reference is already empty here.
    AddCloseTask(obj.Get());
}
