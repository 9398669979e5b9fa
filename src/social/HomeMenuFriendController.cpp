/*
 * Runs the friend menu and starts its child screens. Init fetches the requests in both directions,
 * and the reply opens the window, sets its icons and shows how many requests from others are
 * waiting. OnClick maps the button values to child screens, which share this menu's window
 * stacker. The request screen also gets a pointer to the fetched response, so it works on the
 * menu's own lists.
 */
#include "social/HomeMenuFriendController.h"
#include "social/HomeMenuFriendCommentController.h"

#include "device/LobiObject.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "social/FriendScreenParts.h"
#include "social/FriendTransactionManager.h"
#include "social/HomeMenuFriendListController.h"
#include "social/HomeMenuFriendRequestListController.h"
#include "social/HomeMenuFriendSearchController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

// A child screen of the menu, made once: a second press while it is open does nothing.
template <class T>
T* MakeScreen(engine::Component& owner, const char* name) {
    // Null here means the screen exists already, so callers must test the result before calling
    // Init. The friend list and comment screens destroy their own object on closing, after which
    // the button can make a new one.
    if (owner.gameObject()->GetComponentInChildren<T>(true)) return nullptr;
    return engine::GameObject::Create(name, owner.transform())->AddComponent<T>();
}

}  // namespace

// The stacker may be null; Open then makes one of its own. The window does not appear until the
// request has been answered.
void HomeMenuFriendController::Init(engine::GameObject* trans, int mission_count,
                                    UIPopupWindowStacker* stacker) {
    m_friendTextRoot = trans;
    m_MissionCount = mission_count;
    m_Stacker = stacker;
    // Clears the lists of an earlier call, so nothing old is left while the new request runs.
    m_FriendResponse = {};
    FriendTransactionManager::Instance().GetFriendRequestList(engine::IfAlive(
        this, [](HomeMenuFriendController& s, const GetFriendRequestListTransaction::Response& response) {
            // Skips opening when the menu was closed before the reply came.
            if (s.m_IsClose) return;
            // A failed fetch opens the menu with empty lists.
            s.m_FriendResponse = response;
            s.Open();
        }));
}

void HomeMenuFriendController::Open() {
    RegisterUIComponents();
    // Only when no stacker was passed in, or it no longer exists. One made here is placed under
    // this menu's transform.
    if (!m_Stacker)
        if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, transform()))
            m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefWindowTop) : nullptr;
    auto* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    // Leaves before any back handler is pushed and with m_NewTextIconRoot unset, so IsOpen stays
    // false.
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuFriendController::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendController::OnClose));
    engine::GameObject* layout = setup->UIObject();
    using I = friend_screen::eFriendIcon;
    friend_screen::SetIcon(layout, "window/icon_title", I::MenuFriendIcon);
    friend_screen::SetIcon(layout, "window/btn_00/btn/icon", I::FriendListIcon);
    friend_screen::SetIcon(layout, "window/btn_01/btn/icon", I::FriendNameSearchIcon);
    friend_screen::SetIcon(layout, "window/btn_02/btn/icon", I::FriendSearchIcon);
    friend_screen::SetIcon(layout, "window/btn_03/btn/icon", I::FriendCommentIcon);
    friend_screen::SetIcon(layout, "window/btn_04/btn/icon", I::FriendLobiIcon);
    const int n = static_cast<int>(m_FriendResponse.friendRequestTheirs.size());
    // With 3 requests waiting the badge reads "3". With none the number is left as it is, since
    // the whole badge is hidden by the next line.
    if (n > 0) HomeWindowUtil::SetText(layout, "window/btn_01/btn/new/Text_no", std::to_string(n));
    HomeWindowUtil::SetActive(layout, "window/btn_01/btn/new", n > 0);
    // Set last, once the window is complete. IsOpen, Layout and the window pop in OnClose all
    // depend on it.
    m_NewTextIconRoot = layout;
}

void HomeMenuFriendController::OnClick(const std::string& value) {
    if (value.empty() || m_IsClose) return;
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    if (value == "0") {
        // MakeScreen returns null while a list is already there, so a second press neither starts
        // another fetch nor replaces m_FriendList.
        if (auto* list = MakeScreen<HomeMenuFriendListController>(*this, "HomeMenuFriendList")) {
            list->Init(stacker);
            m_FriendList = list;
        }
    } else if (value == "1") {
        // The response is passed by address and must outlive the request screen, which is created
        // as a child of this menu. The two roots are the home menu's window and this menu's own,
        // both of which have a friend badge.
        if (auto* requests =
                MakeScreen<HomeMenuFriendRequestListController>(*this, "HomeMenuFriendRequestList"))
            requests->Init(stacker, &m_FriendResponse, m_friendTextRoot.Get(), 0, m_NewTextIconRoot.Get());
    } else if (value == "2") {
        if (auto* search = MakeScreen<HomeMenuFriendSearchController>(*this, "HomeMenuFriendSearch"))
            search->Init(stacker);
    } else if (value == "3") {
        if (auto* comment = MakeScreen<HomeMenuFriendCommentController>(*this, "HomeMenuFriendComment"))
            comment->Init(stacker);
    } else if (value == "4") {
        // The handler may be unset, in which case the button does nothing.
        if (LobiObject::officialCommunityHandler) LobiObject::officialCommunityHandler();
    } else if (value == "close") {
        OnClose();
    }
}

void HomeMenuFriendController::OnClose() {
    // The close button and the back key both lead here; the flag lets only the first one through,
    // so nothing is popped twice.
    if (m_IsClose) return;
    m_IsClose = true;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    // m_NewTextIconRoot tells whether Open pushed a window; without it there is nothing of this
    // menu's on the stacker.
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_NewTextIconRoot) stacker->Pop();
    engine::Object::Destroy(gameObject());
}

// Does nothing unless the friend list screen started by button "0" still exists.
void HomeMenuFriendController::UpdateFriendList() {
    if (HomeMenuFriendListController* list = m_FriendList.Get()) list->RequestFriendList();
}
