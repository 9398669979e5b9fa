/*
 * Opens the item menu when its state begins and closes it when the state ends; the menu's own
 * close request and the back button share one handler.
 */
#include "home/HomeItemMenuFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "home/HomeMenuFrame.h"
#include "home/HomeMenuItemController.h"
#include "ui/BackBtnMgr.h"

void HomeItemMenuFlow::OpenMenuItem() {
    BackBtnMgr::Clear();
    engine::GameObject* go = engine::GameObject::Create("HomeMenuItem", NearRoot());
    m_Menu = go->AddComponent<HomeMenuItemController>();
    auto close = IfAlive(this, [](HomeItemMenuFlow& f) {
        // A close request that comes after the state has been left is ignored here.
        if (f.IsState<&HomeMainController::MenuItemState>()) f.MenuCloseRequest();
    });
    m_Menu->requestClose = close;
    BackBtnMgr::Push(close);
}

void HomeItemMenuFlow::CloseMenuItem() {
    CloseAndForget(m_Menu);
}

void HomeItemMenuFlow::MenuItemState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        Frame().CloseMenuBG();
        OpenMenuItem();
    } else if (c == FSM::Case::Exit) {
        CloseMenuItem();
    }
}
