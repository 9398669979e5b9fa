/*
 * Gives the feature flows their common helpers: where screens are parented, how a state change
 * waits for a closing screen, and how a menu goes back to idle.
 */
#include "home/HomeFlow.h"

#include "engine/core/Transform.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

UICommonMessageWindow* HomeFlow::PersistentMessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// Falls back to the hub's own transform when the scene has no far root, so a screen still gets a
// parent.
engine::Transform* HomeFlow::FarRoot() const {
    return m_Home.uiRootFar ? m_Home.uiRootFar->transform() : m_Home.transform();
}

engine::Transform* HomeFlow::NearRoot() const {
    return m_Home.uiRootNear ? m_Home.uiRootNear->transform() : m_Home.transform();
}

void HomeFlow::AddCloseTask(engine::GameObject* closing) const {
    engine::Ref<engine::GameObject> ref(closing);
    // Returns true, ending the wait, once the object is destroyed; a null object counts as gone at
    // once.
    m_Home.changeStateTask.emplace_back([ref] { return !ref; });
}

void HomeFlow::MenuCloseRequest() const {
    ToIdle();
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
}
