// The feature menus the hub opens itself: the home menu and the item menu.
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuItemController.h"
#include "social/HomeMissionData.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

HomeMenuController* HomeMainController::GetHomeMenu() const {
    return homeMenuController.Get();
}
HomeMenuItemController* HomeMainController::GetMenuItem() const {
    return homeMenuItemController.Get();
}

// Shared by both menus. The Pop removes the close entry pushed when the menu opened, so callers
// first check that their own menu state is current; otherwise an entry of another screen would be
// lost.
void HomeMainController::MenuCloseRequest() {
    SetStateFunc(State<&HomeMainController::DefaultState>());
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
}

void HomeMainController::OpenHomeMenu() {
    // The stack is emptied before Init, because Init pushes the menu's own close. Clearing later
    // would leave the back key without that entry.
    BackBtnMgr::Clear();
    engine::Transform* parent = uiRootNear ? uiRootNear->transform() : transform();
    engine::GameObject* go = engine::GameObject::Create("HomeMenu", parent);
    homeMenuController = go->AddComponent<HomeMenuController>();
    // Present and friend counts may have changed inside the menu, so their badges are refreshed
    // before the hub returns to its idle state.
    homeMenuController->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        if (!s.IsState<&HomeMainController::HomeMenuState>()) return;
        s.UpdateMenuBadgeCount_Present();
        s.UpdateMenuBadgeCount_Friend();
        s.MenuCloseRequest();
    });
    homeMenuController->requestAchieveMission =
        engine::IfAlive(this, &HomeMainController::OnRequestAchieveMission);
    homeMenuController->Init(&HomeMissionData::Home());
    // The menu pushed its own close on the back-key stack.
}

void HomeMainController::CloseHomeMenu() {
    HomeMenuController* menu = homeMenuController.Get();
    if (!menu) return;
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    // Cleared before the closing starts, so GetHomeMenu gives null from here on and a second call
    // returns early. The object stays reachable through obj.
    homeMenuController = nullptr;
    // The window's closing animation plays outside the menu object; the object goes once it ends.
    menu->Close(nullptr);
    engine::Object::Destroy(obj.Get());
    AddCloseTask(obj.Get());
}

// The menu runs its own steps on the sub machine, which moves only while this state's Exec drives
// it.
void HomeMainController::HomeMenuState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            CloseMenuBG();
            OpenHomeMenu();
            subStateMachine.ChangeStateImmediate(State<&HomeMainController::HomeMenuDefaultState>());
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // The sub machine is reset before the menu closes, so a step still running there ends
            // while the menu object exists.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseHomeMenu();
            break;
    }
}

// The resting step of the sub machine: it has no work of its own, as the menu reports through its
// two request callbacks.
void HomeMainController::HomeMenuDefaultState(FSM::Case) {}

void HomeMainController::OpenMenuItem() {
    BackBtnMgr::Clear();
    engine::Transform* parent = uiRootNear ? uiRootNear->transform() : transform();
    engine::GameObject* go = engine::GameObject::Create("HomeMenuItem", parent);
    homeMenuItemController = go->AddComponent<HomeMenuItemController>();
    // One callback serves both the menu's own close request and the back key. Whichever comes
    // while the hub is in MenuItemState leads to MenuCloseRequest, whose Pop matches the Push
    // below.
    auto close = engine::IfAlive(this, [](HomeMainController& s) {
        if (s.IsState<&HomeMainController::MenuItemState>()) s.MenuCloseRequest();
    });
    homeMenuItemController->requestClose = close;
    BackBtnMgr::Push(close);
}

void HomeMainController::CloseMenuItem() {
    HomeMenuItemController* menu = homeMenuItemController.Get();
    if (!menu) return;
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    homeMenuItemController = nullptr;
    // Here the object is destroyed by the callback given to Close. It captures a reference and
    // tests it, since the object may already have gone by then.
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
    AddCloseTask(obj.Get());
}

// Exec has nothing to do: the state is left through the close callback set in OpenMenuItem.
void HomeMainController::MenuItemState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        CloseMenuBG();
        OpenMenuItem();
    } else if (c == FSM::Case::Exit) {
        CloseMenuItem();
    }
}
