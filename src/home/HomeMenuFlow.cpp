/*
 * Opens the home menu when its state begins and takes it down when the state ends. HomeMenuState
 * makes the menu object and updates the sub machine while it lasts. A close request from the menu
 * goes through MenuCloseRequest, and the menu itself is closed in the Exit case.
 */
#include "home/HomeMenuFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuFrame.h"
#include "social/HomeMissionData.h"
#include "ui/BackBtnMgr.h"

void HomeMenuFlow::OpenHomeMenu() {
    // Has to come before the menu's Init, which pushes an entry that must stay.
    BackBtnMgr::Clear();
    engine::GameObject* go = engine::GameObject::Create("HomeMenu", NearRoot());
    m_Menu = go->AddComponent<HomeMenuController>();
    m_Menu->requestClose = IfAlive(this, [](HomeMenuFlow& f) {
        // A request that arrives after the state has changed is dropped.
        if (!f.IsState<&HomeMainController::HomeMenuState>()) return;
        f.Home().UpdateMenuBadgeCount_Present();
        f.Home().UpdateMenuBadgeCount_Friend();
        f.MenuCloseRequest();
    });
    m_Menu->requestAchieveMission = engine::IfAlive(&Home(), &HomeMainController::OnRequestAchieveMission);
    m_Menu->Init(&HomeMissionData::Home());
    // The menu pushed its own close on the back-key stack.
}

void HomeMenuFlow::CloseHomeMenu() {
    HomeMenuController* menu = m_Menu.Get();
    if (!menu) return;
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    // Emptied first, so a second call finds nothing to close.
    m_Menu = nullptr;
    // The window's closing animation plays outside the menu object; the object goes once it ends.
    menu->Close(nullptr);
    engine::Object::Destroy(obj.Get());
    AddCloseTask(obj.Get());
}

void HomeMenuFlow::HomeMenuState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            Frame().CloseMenuBG();
            OpenHomeMenu();
            SubMachine().ChangeStateImmediate(State<&HomeMainController::HomeMenuDefaultState>());
            break;
        case FSM::Case::Exec:
            SubMachine().Update();
            break;
        case FSM::Case::Exit:
            SubMachine().ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseHomeMenu();
            break;
    }
}

// Nothing to do here: the menu works through its own Update and callbacks.
void HomeMenuFlow::HomeMenuDefaultState(FSM::Case) {}
