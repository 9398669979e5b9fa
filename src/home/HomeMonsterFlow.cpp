/*
 * Runs the monster menu as one hub state: Init builds the menu with the header and background
 * around it, Exit closes it. The menu reaches back through callbacks, which hide or show parts of
 * the hub and return it to idle. Leaving by the back key starts the menu's own close first, and
 * idle follows only when that calls back.
 */
#include "home/HomeMonsterFlow.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "home/HomeMenuFrame.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

void HomeMonsterFlow::MonsterMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMonsterMenu();
    } else if (c == FSM::Case::Exit) {
        CloseMonsterMenu();
        Frame().CloseMenuHeader();
    }
}

void HomeMonsterFlow::OpenMonsterMenu() {
    RegisterMonsterMenuComponents();
    Frame().OpenMenuHeader();
    Frame().OpenMenuBG();
    // While a menu is still held, neither a second one is built nor a second back entry pushed.
    if (m_Menu) return;
    engine::GameObject* go = engine::Template::Instantiate("Templates/Monster/MonsterMenu", FarRoot());
    MonsterMenuController* menu = go ? go->GetComponent<MonsterMenuController>() : nullptr;
    if (!menu) return;
    m_Menu = menu;
    menu->menuBGController = Frame().Header();
    menu->uiRootFar = menu->transform();
    // Without a near root the menu's own transform serves for both layers.
    menu->uiRootNear = Home().uiRootNear ? Home().uiRootNear->transform() : menu->transform();
    // The model stands aside, where the home's own objects are out of its camera's sight.
    if (!m_ModelRoot) {
        m_ModelRoot = engine::GameObject::Create("MonsterModelRoot", Home().transform());
        m_ModelRoot->transform()->SetPosition(engine::Vector3(-1000.0f, 0.0f, 0.0f));
    }
    menu->modelRoot = m_ModelRoot->transform();
    menu->requestFullScreen = IfAlive(this, [](HomeMonsterFlow& f, bool full) {
        HomeMainController& s = f.Home();
        s.SetTopMenuVisible(true);
        s.SetBottomMenuVisible(!full);
        f.Frame().SetMenuBGVisible(!full);
        s.SetMapViewVisible(!full);
    });
    // Unlike full screen, this also hides the top menu and the header.
    menu->requestAllScreen = IfAlive(this, [](HomeMonsterFlow& f, bool all) {
        HomeMainController& s = f.Home();
        s.SetTopMenuVisible(!all);
        s.SetBottomMenuVisible(!all);
        f.Frame().SetMenuBGVisible(!all);
        s.SetMapViewVisible(!all);
        f.Frame().SetMenuHeaderVisible(!all);
    });
    menu->requestMissionUpdate = engine::IfAlive(&Home(), &HomeMainController::UpdateHomeMissionData);
    menu->onClose = IfAlive(this, [](HomeMonsterFlow& f) {
        // A close reported after the hub has moved on must not pull it back to idle.
        if (!f.IsState<&HomeMainController::MonsterMenuState>()) return;
        f.ToIdle();
        SEManager::Play("COMMON_CANCEL", false);
    });
    BackBtnMgr::Push(IfAlive(this, &HomeMonsterFlow::BackCloseMonsterMenu));
}

void HomeMonsterFlow::BackCloseMonsterMenu() {
    MonsterMenuController* menu = m_Menu.Get();
    if (!menu || !IsState<&HomeMainController::MonsterMenuState>()) return;
    SEManager::Play("COMMON_CANCEL", false);
    // ToIdle waits for the callback, and the back entry pushed on opening is popped just before
    // it.
    menu->Close(IfAlive(this, [](HomeMonsterFlow& f) {
        BackBtnMgr::Pop();
        f.ToIdle();
    }));
}

void HomeMonsterFlow::CloseMonsterMenu() {
    CloseAndForget(m_Menu);
}
