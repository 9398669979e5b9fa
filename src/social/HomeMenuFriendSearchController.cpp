#include "social/HomeMenuFriendSearchController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "social/FriendScreenParts.h"
#include "social/FriendTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

engine::InputField* NameField(engine::GameObject* layout) {
    engine::GameObject* go = HomeWindowUtil::Child(layout, "window/input");
    return go ? go->GetComponent<engine::InputField>() : nullptr;
}

}  // namespace

engine::GameObject* HomeMenuFriendSearchController::SelectLayout() const {
    UISetupObject* setup = m_SelectWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

engine::GameObject* HomeMenuFriendSearchController::InputLayout() const {
    UISetupObject* setup = m_InputWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

void HomeMenuFriendSearchController::Init(UIPopupWindowStacker* stacker) {
    RegisterUIComponents();
    m_Stacker = stacker;
    if (engine::GameObject* msg = engine::Template::Instantiate(prefCommonMessage, transform()))
        m_Message = msg->GetComponent<UICommonMessageWindow>();
    engine::GameObject* window = stacker ? stacker->Push(prefSelectWindow) : nullptr;
    m_SelectWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* setup = m_SelectWindow.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuFriendSearchController::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendSearchController::OnSearchClose));
    using I = friend_screen::eFriendIcon;
    friend_screen::SetIcon(SelectLayout(), "window/icon_title", I::FriendSearchIcon);
    friend_screen::SetIcon(SelectLayout(), "window/btn_01/btn/icon", I::FriendNameSearchIcon);
    friend_screen::SetIcon(SelectLayout(), "window/btn_00/btn/icon", I::FriendRecommendIcon);
    m_IsAccessible = true;
}

void HomeMenuFriendSearchController::OnClick(const std::string& value) {
    if (m_IsClose || value.empty() || !m_IsAccessible) return;
    if (value == "auto") {
        m_IsAccessible = false;
        FriendTransactionManager::Instance().SearchFriendByRecommended(
            engine::IfAlive(this, [](HomeMenuFriendSearchController& s,
                                     const SearchFriendByRecommendedTransaction::Response& response) {
                s.m_IsAccessible = true;
                if (friend_screen::ShowFailure(s.m_Message.Get(), response.Error)) return;
                s.OpenList(response.friendList);
            }));
    } else if (value == "search") {
        UIPopupWindowStacker* stacker = m_Stacker.Get();
        engine::GameObject* window = stacker ? stacker->Push(prefInputWindow) : nullptr;
        m_InputWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
        if (UISetupObject* setup = m_InputWindow.Get())
            setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuFriendSearchController::OnClick_Search));
        BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendSearchController::OnClosed));
        if (engine::InputField* field = NameField(InputLayout()))
            field->characterLimit = friend_screen::kSearchNameLength;
    } else if (value == "close") {
        OnSearchClose();
    }
}

void HomeMenuFriendSearchController::OnClick_Search(const std::string& value) {
    if (value.empty() || !m_IsAccessible) return;
    if (value == "close") {
        OnClosed();
        return;
    }
    if (value != "ok") return;
    engine::InputField* field = NameField(InputLayout());
    // Sent as typed; the name is never written to the log.
    const std::string name = field ? field->text : std::string();
    m_IsAccessible = false;
    FriendTransactionManager::Instance().SearchFriendByUserName(
        name, engine::IfAlive(this, [](HomeMenuFriendSearchController& s,
                                       const SearchFriendByUserNameTransaction::Response& response) {
            s.m_IsAccessible = true;
            if (s.m_InputWindow) s.OnClosed();
            UICommonMessageWindow* msg = s.m_Message.Get();
            if (friend_screen::ShowFailure(msg, response.Error)) return;
            if (!response.friendList.empty()) {
                s.OpenList(response.friendList);
            } else if (msg) {
                msg->Open_OK(TextManager::GetText(AllText::HomeMenuFriendSearchNotFound),
                             UICommonMessageWindow::Size::LINE2, [msg] { msg->Close(); });
            }
        }));
}

void HomeMenuFriendSearchController::OpenList(const FriendPlayerList& players) {
    m_SupporterList = players;
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendSearchController::OnListClose));
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    m_ListWindow = friend_screen::PushListWindow(stacker, prefListWindow);
    UICommonListWindow* window = m_ListWindow.Get();
    if (!window) return;
    window->Init(TextManager::GetText(AllText::HomeMenuFriend_FriendList), prefButton,
                 {TextManager::GetText(AllText::HomeMenuFriendTitle)}, {static_cast<int>(players.size())},
                 UIFactory::Instance()
                     ? UIFactory::Instance()->GetMenuTabIconSprite(eMenuTabIconType::MenuTabFriendApplying)
                     : nullptr,
                 nullptr, engine::IfAlive(this, &HomeMenuFriendSearchController::OnUpdateRow), nullptr,
                 engine::IfAlive(this, &HomeMenuFriendSearchController::OnListClose), false, "");
}

void HomeMenuFriendSearchController::OnUpdateRow(int, int index, engine::GameObject* row) {
    if (index < 0 || static_cast<size_t>(index) >= m_SupporterList.size()) return;
    const auto& player = m_SupporterList[static_cast<size_t>(index)];
    if (!player) return;
    friend_screen::FillPlate(
        row, player,
        engine::IfAlive(this, [index](HomeMenuFriendSearchController& s) { s.OpenRequest(index); }),
        engine::IfAlive(this, [index](HomeMenuFriendSearchController& s) { s.OpenMonsterInfo(index); }));
}

// The back key closes the window with OnClosed too; it counts as open until it is destroyed.
void HomeMenuFriendSearchController::OpenMonsterInfo(int index) {
    if (m_FriendMonsterInfo || static_cast<size_t>(index) >= m_SupporterList.size()) return;
    const auto& player = m_SupporterList[static_cast<size_t>(index)];
    if (!player) return;
    SupporterMonsterInfoController* info =
        friend_screen::PushMonsterInfo(m_Stacker.Get(), prefSupporterMonsterInfo, player);
    if (!info) return;
    m_FriendMonsterInfo = info;
    // The window closing under the back key takes no more presses of its own close button.
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMenuFriendSearchController& s) {
        s.OnClosed();
        if (SupporterMonsterInfoController* shown = s.m_FriendMonsterInfo.Get())
            shown->closeButtonClickDelegate = [] {};
    }));
    info->closeButtonClickDelegate = engine::IfAlive(this, [](HomeMenuFriendSearchController& s) {
        SupporterMonsterInfoController* shown = s.m_FriendMonsterInfo.Get();
        if (!shown) return;
        s.OnClosed();
        shown->closeButtonClickDelegate = [] {};
        s.m_FriendMonsterInfo = nullptr;
    });
}

void HomeMenuFriendSearchController::OpenRequest(int index) {
    if (m_FriendRequest || static_cast<size_t>(index) >= m_SupporterList.size()) return;
    const auto& player = m_SupporterList[static_cast<size_t>(index)];
    if (!player) return;
    QuestUIResult_Friend* request = QuestUIResult_Friend::Create(transform());
    if (!request) return;
    m_FriendRequest = request;
    request->Init(*player);
    m_RequestBackKey = true;
    // The window's back key removes its own handler.
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMenuFriendSearchController& s) {
        s.m_RequestBackKey = false;
        if (QuestUIResult_Friend* r = s.m_FriendRequest.Get()) r->OnBackClose();
    }));
}

// A request window that has ended goes, with its back-key handler when that is still there.
void HomeMenuFriendSearchController::Update() {
    QuestUIResult_Friend* request = m_FriendRequest.Get();
    if (!request || !request->IsEnd()) return;
    if (m_RequestBackKey) BackBtnMgr::Pop();
    m_RequestBackKey = false;
    engine::Object::Destroy(request->gameObject());
    m_FriendRequest = nullptr;
}

void HomeMenuFriendSearchController::OnClosed() {
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
    m_InputWindow = nullptr;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void HomeMenuFriendSearchController::OnListClose() {
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_ListWindow) stacker->Pop();
    m_ListWindow = nullptr;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void HomeMenuFriendSearchController::OnSearchClose() {
    if (m_IsClose) return;
    engine::Log::Info("OnSearchClose");
    m_IsClose = true;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_SelectWindow) stacker->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}
