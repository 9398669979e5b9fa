#include "social/HomeMenuFriendRequestListController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
#include "home/HomeWindowUtil.h"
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

using Size = UICommonMessageWindow::Size;

namespace {

// The caption of the theirs tab's extra button.
constexpr const char* kRefuseAllCaption = "一括拒否";

engine::Button* ButtonAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = HomeWindowUtil::Child(root, path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void HomeMenuFriendRequestListController::Init(UIPopupWindowStacker* stacker,
                                               GetFriendRequestListTransaction::Response* response,
                                               engine::GameObject* trans, int, engine::GameObject* root) {
    RegisterUIComponents();
    m_Stacker = stacker;
    if (engine::GameObject* msg = engine::Template::Instantiate(prefCommonMessage, transform()))
        m_Message = msg->GetComponent<UICommonMessageWindow>();
    m_FriendTextRoot = trans;
    m_FriendResponse = response ? response : &m_Empty;
    m_FriendThiersRoot = root;
    Open();
}

void HomeMenuFriendRequestListController::Open() {
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    m_ListWindow = friend_screen::PushListWindow(stacker, prefCommonListWindow);
    UICommonListWindow* window = m_ListWindow.Get();
    if (!window) return;
    window->prefWindow = prefWindow;
    window->Init(TextManager::GetText(AllText::HomeMenuFriend_RequestList), prefButton,
                 {TextManager::GetText(AllText::HomeMenuFriendRequestTheirs),
                  TextManager::GetText(AllText::HomeMenuFriendRequestMine)},
                 {static_cast<int>(m_FriendResponse->friendRequestTheirs.size()),
                  static_cast<int>(m_FriendResponse->friendRequestMine.size())},
                 UIFactory::Instance()
                     ? UIFactory::Instance()->GetMenuTabIconSprite(eMenuTabIconType::MenuTabFriendApplying)
                     : nullptr,
                 nullptr, engine::IfAlive(this, &HomeMenuFriendRequestListController::OnUpdateRow),
                 engine::IfAlive(this, &HomeMenuFriendRequestListController::OnUpdateTab),
                 engine::IfAlive(this, &HomeMenuFriendRequestListController::OnClose), false,
                 TextManager::GetText(AllText::HomeMenuFriendRequestNothing));
    engine::GameObject* body = window->Window();
    UIUtil::SetButtonClickListener(ButtonAt(body, "btn/btn_01/btn"),
                                   engine::IfAlive(this, &HomeMenuFriendRequestListController::OnClose));
    UIUtil::SetButtonClickListener(
        ButtonAt(body, "btn/btn_02/btn"), engine::IfAlive(this, [](HomeMenuFriendRequestListController& s) {
            if (UICommonListWindow* w = s.m_ListWindow.Get(); w && w->TabIdx() == Theirs) s.AskRefuseAll();
        }));
    HomeWindowUtil::SetText(body, "btn/btn_01/btn/Text_btn", TextManager::GetText(AllText::CommonClose));
    OnUpdateTab(window->TabIdx());
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendRequestListController::OnClose));
}

// Refusing all is offered on the theirs tab only, and only when at least two requests wait.
void HomeMenuFriendRequestListController::OnUpdateTab(int tab) {
    UICommonListWindow* window = m_ListWindow.Get();
    engine::GameObject* body = window ? window->Window() : nullptr;
    if (!body) return;
    const bool extra = tab == Theirs && m_FriendResponse->friendRequestTheirs.size() >= 2;
    HomeWindowUtil::SetActive(body, "btn/btn_04", !extra);
    HomeWindowUtil::SetActive(body, "btn/btn_01", extra);
    HomeWindowUtil::SetActive(body, "btn/btn_02", extra);
    HomeWindowUtil::SetText(body, "btn/btn_02/btn/Text_btn", extra ? kRefuseAllCaption : "");
}

void HomeMenuFriendRequestListController::OnUpdateRow(int tab, int index, engine::GameObject* row) {
    const FriendPlayerList& list =
        tab == Theirs ? m_FriendResponse->friendRequestTheirs : m_FriendResponse->friendRequestMine;
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return;
    std::shared_ptr<PlayerQuestSupporterInfo> player = list[static_cast<size_t>(index)];
    friend_screen::FillPlate(
        row, player,
        engine::IfAlive(this,
                        [tab, player](HomeMenuFriendRequestListController& s) {
                            if (s.m_IsClose || s.m_MonsterInfo) return;
                            if (UICommonMessageWindow* m = s.m_Message.Get(); m && m->IsOpen()) return;
                            tab == Theirs ? s.AskTheirs(*player) : s.AskMine(*player);
                        }),
        engine::IfAlive(this,
                        [player](HomeMenuFriendRequestListController& s) { s.OpenMonsterInfo(player); }));
}

// The window over the list keeps a back-key handler of its own, as every window does.
void HomeMenuFriendRequestListController::OpenMonsterInfo(
    const std::shared_ptr<PlayerQuestSupporterInfo>& player) {
    if (m_IsClose || m_MonsterInfo) return;
    if (UICommonMessageWindow* m = m_Message.Get(); m && m->IsOpen()) return;
    SupporterMonsterInfoController* info =
        friend_screen::PushMonsterInfo(m_Stacker.Get(), prefSupporterMonsterInfo, player);
    if (!info) return;
    m_MonsterInfo = info;
    info->closeButtonClickDelegate = engine::IfAlive(this, &HomeMenuFriendRequestListController::OnInfoClose);
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendRequestListController::OnInfoClose));
}

// Presses during the window's closing animation do nothing.
void HomeMenuFriendRequestListController::OnInfoClose() {
    SupporterMonsterInfoController* info = m_MonsterInfo.Get();
    if (!info) return;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    info->closeButtonClickDelegate = [] {};
    m_MonsterInfo = nullptr;
}

void HomeMenuFriendRequestListController::AskTheirs(const PlayerQuestSupporterInfo& player) {
    UICommonMessageWindow* msg = m_Message.Get();
    if (!msg) return;
    m_SelectSupporterInfo = player;
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendRequestListController::OnConfirmMessageClose));
    msg->Open_ABC(
        TextManager::GetText(AllText::HomeMenuFriendRequestConfirmAccept), Size::LINE2,
        engine::IfAlive(
            this,
            [](HomeMenuFriendRequestListController& s, int answer) {
                const int userID = s.m_SelectSupporterInfo.userID;
                s.OnConfirmMessageClose();
                if (answer == 2) return;
                const bool accept = answer == 0;
                auto onReply = [accept](HomeMenuFriendRequestListController& t, eNetworkError error,
                                        int errorCode, const FriendPlayerList& theirs) {
                    if (friend_screen::ShowFailure(t.m_Message.Get(), error)) return;
                    t.m_FriendResponse->friendRequestTheirs = theirs;
                    t.ResetCounts();
                    using R = AcceptFriendRequestTransaction::Response::Result;
                    switch (static_cast<R>(errorCode)) {
                        case R::OK:
                            t.ShowText(accept ? AllText::HomeMenuFriendRequestAccept
                                              : AllText::HomeMenuFriendRequestRefuse);
                            break;
                        case R::AlreadyFriend:
                            t.ShowText(AllText::HomeMenuFriendRequestError_AlreadyFriend);
                            break;
                        case R::AlreadyWithdraw:
                            t.ShowText(AllText::HomeMenuFriendRequestError_AlreadyWithdraw);
                            break;
                        case R::AccepterFriendMax:
                            if (accept) t.ShowText(AllText::HomeMenuFriendRequestError_AccepterFriendMax);
                            break;
                        case R::RequesterFriendMax:
                            if (accept) t.ShowText(AllText::HomeMenuFriendRequestError_RequesterFriendMax);
                            break;
                        default:
                            break;
                    }
                    t.SetRequestBadge();
                };
                if (accept)
                    FriendTransactionManager::Instance().AcceptFriendRequest(
                        userID,
                        engine::IfAlive(&s, [onReply](HomeMenuFriendRequestListController& t,
                                                      const AcceptFriendRequestTransaction::Response& r) {
                            onReply(t, r.Error, r.errorCode, r.friendRequestTheirs);
                        }));
                else
                    FriendTransactionManager::Instance().RefuseFriendRequest(
                        userID,
                        engine::IfAlive(&s, [onReply](HomeMenuFriendRequestListController& t,
                                                      const RefuseFriendRequestTransaction::Response& r) {
                            onReply(t, r.Error, r.errorCode, r.friendRequestTheirs);
                        }));
            }),
        TextManager::GetText(AllText::HomeMenuFriendRequestConfirmAccept_Yes),
        TextManager::GetText(AllText::HomeMenuFriendRequestConfirmAccept_No),
        TextManager::GetText(AllText::CommonPagePrev));
}

void HomeMenuFriendRequestListController::AskMine(const PlayerQuestSupporterInfo& player) {
    UICommonMessageWindow* msg = m_Message.Get();
    if (!msg) return;
    m_SelectSupporterInfo = player;
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendRequestListController::OnConfirmMessageClose));
    msg->Open_NoYes(TextManager::GetText(AllText::HomeMenuFriendRequestConfirmWithdraw), Size::LINE2,
                    engine::IfAlive(this, [](HomeMenuFriendRequestListController& s, bool yes) {
                        const int userID = s.m_SelectSupporterInfo.userID;
                        s.OnConfirmMessageClose();
                        if (!yes) return;
                        FriendTransactionManager::Instance().WithdrawFriendRequest(
                            userID,
                            engine::IfAlive(&s, [](HomeMenuFriendRequestListController& t,
                                                   const WithdrawFriendRequestTransaction::Response& r) {
                                if (friend_screen::ShowFailure(t.m_Message.Get(), r.Error)) return;
                                t.m_FriendResponse->friendRequestMine = r.friendRequestMine;
                                t.ResetCounts();
                                using R = WithdrawFriendRequestTransaction::Response::Result;
                                switch (static_cast<R>(r.errorCode)) {
                                    case R::OK:
                                        t.ShowText(AllText::HomeMenuFriendRequestWithdraw);
                                        break;
                                    case R::AlreadyFriend:
                                        t.ShowText(AllText::HomeMenuFriendRequestError_AlreadyFriend);
                                        break;
                                    case R::AlreadyWithdraw:
                                        t.ShowText(AllText::HomeMenuFriendRequestError_AlreadyWithdraw);
                                        break;
                                    default:
                                        break;
                                }
                            }));
                    }));
}

void HomeMenuFriendRequestListController::AskRefuseAll() {
    UICommonMessageWindow* msg = m_Message.Get();
    if (!msg || msg->IsOpen() || m_IsClose) return;
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendRequestListController::OnConfirmMessageClose));
    msg->Open_NoYes(TextManager::GetText(AllText::HomeMenuFriendRequestConfirm_RefuseAll), Size::LINE2,
                    engine::IfAlive(this, [](HomeMenuFriendRequestListController& s, bool yes) {
                        std::vector<int> ids;
                        for (const auto& player : s.m_FriendResponse->friendRequestTheirs)
                            if (player) ids.push_back(player->userID);
                        s.OnConfirmMessageClose();
                        if (!yes) return;
                        FriendTransactionManager::Instance().RefuseFriendRequest_Array(
                            ids, engine::IfAlive(&s, [](HomeMenuFriendRequestListController& t,
                                                        const RefuseFriendRequestTransaction::Response& r) {
                                if (friend_screen::ShowFailure(t.m_Message.Get(), r.Error)) return;
                                t.m_FriendResponse->friendRequestTheirs = r.friendRequestTheirs;
                                t.SetRequestBadge();
                                t.ResetCounts();
                                t.ShowText(AllText::HomeMenuFriendRequestRefuse);
                            }));
                    }));
}

void HomeMenuFriendRequestListController::OnConfirmMessageClose() {
    if (UICommonMessageWindow* msg = m_Message.Get(); msg && msg->IsOpen()) msg->Close();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void HomeMenuFriendRequestListController::ResetCounts() {
    UICommonListWindow* window = m_ListWindow.Get();
    if (!window) return;
    window->SetButtonNum({static_cast<int>(m_FriendResponse->friendRequestTheirs.size()),
                          static_cast<int>(m_FriendResponse->friendRequestMine.size())});
    window->OnUpdateTab(window->TabIdx());
}

void HomeMenuFriendRequestListController::SetRequestBadge() {
    const int n = static_cast<int>(m_FriendResponse->friendRequestTheirs.size());
    engine::GameObject* root = m_FriendThiersRoot.Get();
    if (n > 0) HomeWindowUtil::SetText(root, "window/btn_01/btn/new/Text_no", std::to_string(n));
    HomeWindowUtil::SetActive(root, "window/btn_01/btn/new", n > 0);
}

void HomeMenuFriendRequestListController::ShowText(std::string_view key) {
    UICommonMessageWindow* msg = m_Message.Get();
    if (!msg) return;
    msg->Open_OK(TextManager::GetText(key), Size::LINE2, [msg] { msg->Close(); });
}

void HomeMenuFriendRequestListController::OnClose() {
    if (m_IsClose) return;
    m_IsClose = true;
    const int n = static_cast<int>(m_FriendResponse->friendRequestTheirs.size());
    engine::GameObject* root = m_FriendTextRoot.Get();
    if (n > 0) HomeWindowUtil::SetText(root, "window/btn_02/btn/new/Text_no", std::to_string(n));
    HomeWindowUtil::SetActive(root, "window/btn_02/btn/new", n > 0);
    HomeMainController::SetMenuBadgeCount_Friend(n);
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_ListWindow) stacker->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}
