/*
 * Runs the home menu popup: it builds the window, turns each button's value into a submenu, a web
 * page or a close, and keeps the badge numbers current. Init must come first, since it makes the
 * stacker that the submenus receive and finds the badge nodes that Update writes to. Init, the
 * mission menu and the web page each push one close action on BackBtnMgr, and the matching close
 * method pops it, so these calls must stay paired. Closing takes two steps: OnClose only asks the
 * owner through requestClose, and Close then takes the window down.
 */
#include "home/HomeMenuController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "home/HomeMenuOptionController.h"
#include "home/HomeMenuPresentController.h"
#include "home/HomeWebViewPage.h"
#include "home/PresentBoxDataManager.h"
#include "net/NetworkMgr.h"
#include "social/FriendDataManager.h"
#include "social/HomeMenuFriendController.h"
#include "social/HomeMenuMissionController.h"
#include "social/HomeMissionData.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

namespace {

// Accepts a null root, so a lookup after a failed step just gives null again.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void HomeMenuController::Init(HomeMissionData* missionData) {
    RegisterUIComponents();
    engine::GameObject* stacker = engine::Template::Instantiate(prefPopupStacker, transform());
    m_PopupStacker = stacker ? stacker->GetComponent<UIPopupWindowStacker>() : nullptr;
    engine::GameObject* window = m_PopupStacker ? m_PopupStacker->Push(prefMainMenu) : nullptr;
    m_MainMenu = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* menu = m_MainMenu.Get()) {
        menu->SetOnClick_Button([this](const std::string& value) { OnClick_MainMenu(value); });
        m_TextRoot = menu->UIObject();
    }
    // Pushed before any submenu can open, so it lies beneath their entries on the back-key stack.
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuController::OnClose));
    engine::GameObject* ui = m_TextRoot.Get();
    m_PresentRoot = Child(ui, "window/btn_01/btn/new");
    m_FriendRoot = Child(ui, "window/btn_02/btn/new");
    m_MissionRoot = Child(ui, "window/btn_03/btn/new");
    if (engine::GameObject* p = m_PresentRoot.Get())
        m_TextPresentBadgeCount = p->GetComponentInChildren<engine::Text>(true);
    if (engine::GameObject* f = m_FriendRoot.Get())
        m_TextFriendBadgeCount = f->GetComponentInChildren<engine::Text>(true);
    // A list size is never -1, so the first UpdateBadges writes both badges even when the count is
    // 0.
    m_PresentBadgeCount = m_FriendBadgeCount = -1;
    UpdateBadges();
    UpdateMissionData(missionData);
}

void HomeMenuController::Update() {
    UpdateBadges();
}

void HomeMenuController::UpdateBadges() {
    UpdateBadgeCount(m_PresentRoot.Get(), m_TextPresentBadgeCount.Get(),
                     static_cast<int>(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size()),
                     m_PresentBadgeCount);
    UpdateBadgeCount(m_FriendRoot.Get(), m_TextFriendBadgeCount.Get(),
                     static_cast<int>(FriendDataManager::Instance()->GetFriendRequestTheirs().size()),
                     m_FriendBadgeCount);
}

// Runs every frame for each badge, so it touches the UI only when the count has changed. From -1,
// a count of 0 hides the node; a change to 3 shows it with the text 3, and further calls with 3
// return at once. Without a node `last` keeps its value.
void HomeMenuController::UpdateBadgeCount(engine::GameObject* node, engine::Text* text, int count,
                                          int& last) {
    if (!node || count == last) return;
    node->SetActive(count >= 1);
    if (count >= 1 && text) text->text = std::to_string(count);
    last = count;
}

void HomeMenuController::UpdateMissionData(HomeMissionData* missionData) {
    // Only the pointer is kept, so the data must stay alive until another call replaces it or the
    // menu is gone.
    m_MissionData = missionData;
    const int achievable = missionData ? missionData->achievableMissionCount() : 0;
    if (engine::GameObject* badge = m_MissionRoot.Get()) {
        if (achievable != 0) {
            if (engine::GameObject* no = Child(badge, "Text_no"))
                if (auto* text = no->GetComponent<engine::Text>()) text->text = std::to_string(achievable);
        } else {
            badge->SetActive(false);
        }
    }
    UpdateMissionMenu(missionData);
}

void HomeMenuController::UpdateMissionMenu(HomeMissionData* missionData) {
    if (HomeMenuMissionController* menu = m_MenuMission.Get()) menu->UpdateMissionData(missionData);
}

void HomeMenuController::OpenMissionMenu() {
    // One mission menu at a time; a second one would put another entry on the back-key stack.
    if (m_MenuMission) return;
    engine::GameObject* go = engine::GameObject::Create("HomeMenuMission", transform());
    m_MenuMission = go->AddComponent<HomeMenuMissionController>();
    HomeMenuMissionController* menu = m_MenuMission.Get();
    menu->requestClose = engine::IfAlive(this, &HomeMenuController::CloseMissionMenu);
    menu->requestAchieveMission = engine::IfAlive(this, [](HomeMenuController& s, int missionID) {
        if (s.requestAchieveMission) s.requestAchieveMission(missionID);
    });
    menu->SetStacker(m_PopupStacker.Get());
    menu->SetMissionData(m_MissionData);
    menu->Open();
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuController::CloseMissionMenu));
}

void HomeMenuController::CloseMissionMenu() {
    HomeMenuMissionController* menu = m_MenuMission.Get();
    // A repeated call must not reach Pop, or it would remove an entry that belongs to something
    // else.
    if (!menu) return;
    menu->Close();
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    m_MenuMission = nullptr;
}

void HomeMenuController::OnClick_MainMenu(const std::string& value) {
    // Once Close has begun, a late tap must not open a submenu on a window that is going away.
    if (m_Closing) return;
    if (value == "Info") {
        OpenWebView(NetworkMgr::ConvertFullURL("html/Game/info/index.php"));
    } else if (value == "present") {
        // Nothing here empties m_Present, so a second one can be made only after the Ref itself
        // has turned empty. The option and friend menus follow the same rule.
        if (m_Present) return;
        engine::GameObject* go = engine::GameObject::Create("HomeMenuPresent", transform());
        m_Present = go->AddComponent<HomeMenuPresentController>();
        m_Present->Init(m_TextRoot.Get(), 0, m_PopupStacker.Get());
    } else if (value == "option") {
        if (m_Option) return;
        engine::GameObject* go = engine::GameObject::Create("HomeMenuOption", transform());
        m_Option = go->AddComponent<HomeMenuOptionController>();
        m_Option->Init(m_PopupStacker.Get());
    } else if (value == "friend") {
        if (m_Friend) return;
        engine::GameObject* go = engine::GameObject::Create("HomeMenuFriend", transform());
        m_Friend = go->AddComponent<HomeMenuFriendController>();
        m_Friend->Init(m_TextRoot.Get(), m_MissionData ? m_MissionData->achievableMissionCount() : 0,
                       m_PopupStacker.Get());
    } else if (value == "mission") {
        OpenMissionMenu();
    } else if (value == "help") {
        OpenWebView(NetworkMgr::ConvertFullURL("html/Game/help/help.php"));
    } else if (value == "close") {
        OnClose();
    }
}

void HomeMenuController::OnClose() {
    if (m_Closing) return;
    BackBtnMgr::Pop();
    if (requestClose) requestClose();
}

void HomeMenuController::Close(std::function<void()> onClose) {
    m_Closing = true;
    // The page goes before the window, because OpenWebView puts it under that window when there is
    // one.
    CloseWebView();
    if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
    // Called straight away, without waiting for any animation of the window.
    if (onClose) onClose();
}

void HomeMenuController::OpenWebView(const std::string& url) {
    // Only one page is open at a time; an old one is closed, with its back-key entry, before the
    // new one is pushed.
    CloseWebView();
    engine::GameObject* parent = m_MainMenu ? m_MainMenu->gameObject() : gameObject();
    m_webViewController = HomeWebViewPage::Make(parent->transform());
    BackBtnMgr::Push(engine::IfAlive(m_webViewController.Get(), &WebViewController::OnCloseButtonClick));
    HomeWebViewPage::Open(m_webViewController.Get(), url,
                          engine::IfAlive(this, &HomeMenuController::CloseWebView));
}

void HomeMenuController::CloseWebView() {
    WebViewController* page = m_webViewController.Get();
    // Close and OpenWebView call this whether or not a page is open; without the check, Pop would
    // take another owner's entry.
    if (!page) return;
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(page->gameObject());
    m_webViewController = nullptr;
}
